#include "engine/math/random.h"

#include "engine/core/engine.h"

namespace engine {

namespace {

constexpr uint64_t kPcgMultiplier = 6364136223846793005ULL;

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Rng::Seed(uint64_t seed)
{
    uint64_t mixer = seed;
    const uint64_t initialState = SplitMix64(mixer);
    increment_ = (SplitMix64(mixer) << 1) | 1u;  // the stream must be odd
    state_ = 0;
    NextU32();
    state_ += initialState;
    NextU32();
}

uint32_t Rng::NextU32()
{
    const uint64_t old = state_;
    state_ = old * kPcgMultiplier + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Rng::Value()
{
    // 24 bits fit a float exactly, so the division is the same everywhere
    // and both 0 and 1 are reachable.
    constexpr float kMax24 = 16777215.0f;
    return static_cast<float>(NextU32() >> 8) / kMax24;
}

float Rng::Range(float min, float max)
{
    const float t = Value();
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

int Rng::Range(int min, int max)
{
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Reject the low remainder so every value is equally likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = NextU32();
    while (draw < threshold) draw = NextU32();
    return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

Random::Random(Engine& engine) : Service(engine), rng_(engine.options().seed) {}

}  // namespace engine
