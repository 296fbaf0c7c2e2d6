/*
 * Blends gradients at the four lattice corners around a point into one smooth value. Each corner's
 * hash comes from a shuffled table that is built once and then reused, so a given point gives the
 * same result on every call. Coordinates wrap into the table, which makes the pattern repeat every
 * 256 units on both axes.
 */
#include "engine/math/noise.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/math/random.h"

namespace engine {

namespace {

constexpr int kTableSize = 256;
constexpr uint64_t kTableSeed = 0x5EEDC0DEULL;

// A fixed shuffle, doubled so lookups of (i + 1) need no wrap.
const std::array<int, 2 * kTableSize>& Permutation()
{
    static const std::array<int, 2 * kTableSize> table = [] {
        std::array<int, kTableSize> base{};
        std::iota(base.begin(), base.end(), 0);
        Rng rng(kTableSeed);
        // Fisher-Yates shuffle: Range excludes its upper end, so i + 1 lets an entry stay where it
        // is.
        for (int i = kTableSize - 1; i > 0; --i) std::swap(base[i], base[rng.Range(0, i + 1)]);
        std::array<int, 2 * kTableSize> doubled{};
        for (int i = 0; i < 2 * kTableSize; ++i) doubled[i] = base[i % kTableSize];
        return doubled;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The lattice cell modulo the table size; fmod keeps huge inputs defined.
int WrapCell(float cell)
{
    float wrapped = std::fmod(cell, static_cast<float>(kTableSize));
    // fmod keeps the sign of its input, so cell -1 arrives here as -1 and becomes 255.
    if (wrapped < 0.0f) wrapped += kTableSize;
    return static_cast<int>(wrapped) & (kTableSize - 1);
}

// Dot product with one of eight gradients: the axes and the diagonals.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const int xi = WrapCell(cellX);
    const int yi = WrapCell(cellY);
    const float fx = x - cellX;
    const float fy = y - cellY;

    const auto& p = Permutation();
    // At most 255 + 255 = 510, so a + 1 still lands inside the doubled table, whose last index is
    // 511.
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const float u = Fade(fx);
    const float v = Fade(fy);

    const float bottom = Lerp(Gradient(p[a], fx, fy), Gradient(p[b], fx - 1.0f, fy), u);
    const float top = Lerp(Gradient(p[a + 1], fx, fy - 1.0f), Gradient(p[b + 1], fx - 1.0f, fy - 1.0f), u);
    return 0.5f + 0.5f * Lerp(bottom, top, v);
}

}  // namespace engine
