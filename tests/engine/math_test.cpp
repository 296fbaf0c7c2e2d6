/*
 * Exercises the engine's math helpers: the seeded generator, Perlin noise, vector and quaternion
 * helpers, and number formatting. The tests share no state, so they can run in any order. The
 * random tests use fixed seeds, so their statistical limits give the same verdict on each run.
 * Most expected values are worked out by hand, with a tolerance where float rounding enters and an
 * exact comparison where the result must be reproduced bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/format.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"

namespace {

using engine::Rng;

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// ---- Random -----------------------------------------------------------------

TEST(MathRandom, SameSeedGivesSameSequence)
{
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t va = a.NextU32();
        EXPECT_EQ(va, b.NextU32());
        // Different seeds may still agree on a single draw, so one mismatch in 100 is enough for
        // c, while b has to match a on each draw.
        differs |= va != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(MathRandom, ReseedRestartsTheSequence)
{
    Rng rng(7);
    const float first = rng.Value();
    // An extra draw moves the generator on, so the final comparison passes only if Seed really
    // rewinds it.
    rng.Range(0, 10);
    rng.Seed(7);
    EXPECT_EQ(first, rng.Value());
}

TEST(MathRandom, ValueStaysInUnitIntervalAndSpreads)
{
    Rng rng(1);
    // The extremes start at the opposite ends of the interval, so the first sample replaces both.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Of 100000 even draws about 100 should fall below 0.001 and as many above 0.999, so missing
    // either tail means the spread is wrong.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(MathRandom, IntRangeExcludesMaxAndCoversTheRest)
{
    Rng rng(3);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 50000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // The range holds the five values -2 to 2, and adding 2 maps them to indexes 0 to 4. The
        // two asserts above end the test before a stray value could index outside the vector.
        ++counts[v + 2];
    }
    // An even spread puts 50000 / 5 = 10000 draws in each slot. The standard deviation is about
    // 89, so a margin of 600 fails only on a real bias.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 600);
}

TEST(MathRandom, IntRangeEdgeCases)
{
    Rng rng(5);
    // An empty range (4, 4) and a reversed one (9, 2) both give back the first argument; (6, 7)
    // holds the single value 6.
    EXPECT_EQ(rng.Range(4, 4), 4);
    EXPECT_EQ(rng.Range(9, 2), 9);
    EXPECT_EQ(rng.Range(6, 7), 6);
    // The width of this range, 2^32 - 1, does not fit in an int, so computing max - min in int
    // would overflow. The upper bound stays excluded even here.
    const int wide = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(MathRandom, FloatRangeStaysInside)
{
    Rng rng(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.Range(-3.0f, 5.0f);
        ASSERT_GE(v, -3.0f);
        ASSERT_LE(v, 5.0f);
    }
    // Unlike the int overload, the float one may return its upper bound, and a range of zero width
    // gives its single value.
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(MathRandom, ServiceIsSeededFromEngineOptions)
{
    engine::EngineOptions options;
    options.seed = 99;
    // The options must carry the seed before the engine is constructed. The engine also has to
    // stay alive here, because Engine::Current() is used to reach it.
    engine::Engine e(options);
    Rng expected(99);
    auto& random = engine::Engine::Current().Get<engine::Random>();
    // Both generators are drawn in lockstep; an extra draw on either side would shift all later
    // comparisons.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Value(), expected.Value());
    random.Seed(99);
    expected.Seed(99);
    EXPECT_EQ(random.Range(0, 1000), expected.Range(0, 1000));
}

// ---- Noise ------------------------------------------------------------------

TEST(MathNoise, HalfAtLatticePointsAndDeterministic)
{
    // Gradient noise is zero at whole-number coordinates, which becomes 0.5 once the output is
    // mapped to the range 0 to 1.
    for (const float p : {0.0f, 1.0f, -3.0f, 17.0f, 300.0f}) EXPECT_FLOAT_EQ(engine::PerlinNoise(p, -p), 0.5f);
    EXPECT_EQ(engine::PerlinNoise(3.37f, 8.91f), engine::PerlinNoise(3.37f, 8.91f));
}

TEST(MathNoise, BoundedVariedAndContinuousOverAGrid)
{
    constexpr float kStep = 0.001f;
    float lo = 1.0f, hi = 0.0f;
    // Steps of 0.37 and 0.41 do not divide 1, so the samples fall at varied places inside the
    // lattice cells instead of on the points where the noise is 0.5. Starting at -20 covers
    // negative coordinates too.
    for (float x = -20.0f; x < 20.0f; x += 0.37f) {
        for (float y = -20.0f; y < 20.0f; y += 0.41f) {
            const float n = engine::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // Gradients are at most sqrt(2) long, so the slope stays small.
            ASSERT_LT(std::abs(engine::PerlinNoise(x + kStep, y) - n), 0.01f);
            ASSERT_LT(std::abs(engine::PerlinNoise(x, y + kStep) - n), 0.01f);
        }
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

TEST(MathNoise, NonFiniteAndHugeInputsAreSafe)
{
    // NaN compares unequal to everything, so this also fails if the NaN leaks through to the
    // result.
    EXPECT_EQ(engine::PerlinNoise(NAN, 1.0f), 0.5f);
    EXPECT_EQ(engine::PerlinNoise(1.0f, INFINITY), 0.5f);
    // 1e30 is far beyond the int range, where converting a lattice coordinate directly to int
    // would be undefined.
    const float n = engine::PerlinNoise(1e30f, -1e30f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
}

// ---- Vector maths -----------------------------------------------------------

struct SlerpCase {
    const char* name;
    glm::vec3 a;
    glm::vec3 b;
};

TEST(MathVector, SlerpVectorStaysFiniteAndLandsOnB)
{
    const SlerpCase cases[] = {
        {"perpendicular", {1, 0, 0}, {0, 0, 2}},
        {"same direction", {0, 0, 1}, {0, 0, 3}},
        {"antiparallel horizontal", {1, 0, 0}, {-2, 0, 0}},
        {"antiparallel vertical", {0, 1, 0}, {0, -1, 0}},
        {"nearly antiparallel", {1, 0, 0}, {-1, 1e-7f, 0}},
        {"zero start", {0, 0, 0}, {0, 1, 0}},
        {"zero end", {3, 0, 0}, {0, 0, 0}},
        {"both zero", {0, 0, 0}, {0, 0, 0}},
        {"tiny start", {1e-8f, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 0.125 is exact in binary, so the loop hits t = 1 exactly and tests nine values.
        for (float t = 0.0f; t <= 1.0f; t += 0.125f) EXPECT_TRUE(IsFinite(engine::SlerpVector(c.a, c.b, t)));
        const glm::vec3 end = engine::SlerpVector(c.a, c.b, 1.0f);
        EXPECT_NEAR(glm::length(end - c.b), 0.0f, 1e-5f);
        const glm::vec3 start = engine::SlerpVector(c.a, c.b, 0.0f);
        EXPECT_NEAR(glm::length(start - c.a), 0.0f, 1e-5f);
    }
}

TEST(MathVector, SlerpVectorTurnsAndLerpsLength)
{
    // Length goes halfway from 1 to 3, giving 2, and the direction halfway through the quarter
    // turn has equal x and z.
    const glm::vec3 mid = engine::SlerpVector({1, 0, 0}, {0, 0, 3}, 0.5f);
    EXPECT_NEAR(glm::length(mid), 2.0f, 1e-5f);
    EXPECT_NEAR(mid.x, mid.z, 1e-5f);
    // Opposite vectors turn about a horizontal axis (through the vertical for
    // a level vector, through world right for a vertical one), never
    // collapsing through zero.
    const glm::vec3 flat = engine::SlerpVector({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // The absolute value accepts a turn in either sense about the axis.
    EXPECT_NEAR(std::abs(flat.y), 1.0f, 1e-5f);
    const glm::vec3 upright = engine::SlerpVector({0, 1, 0}, {0, -1, 0}, 0.5f);
    EXPECT_NEAR(std::abs(upright.x), 1.0f, 1e-5f);
}

TEST(MathVector, MoveTowardsStepsAndLands)
{
    EXPECT_FLOAT_EQ(engine::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(engine::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left and the step allows 3, so the result is the target, 10, and not 12.
    EXPECT_FLOAT_EQ(engine::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(engine::MoveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 4.0f), glm::vec3(0, 0, 4));
    EXPECT_EQ(engine::MoveTowards(glm::vec3(0), glm::vec3(1, 1, 0), 4.0f), glm::vec3(1, 1, 0));
    // With start and target equal the distance is zero, and dividing by it to get a direction
    // would give NaN.
    EXPECT_EQ(engine::MoveTowards(glm::vec3(2), glm::vec3(2), 0.0f), glm::vec3(2));
}

TEST(MathVector, SmoothDampMatchesHandComputedStep)
{
    // smoothTime 1, dt 0.1: omega 2, x 0.2, decay 1 / (1 + 0.2 + 0.0192 + 0.00188).
    const float decay = 1.0f / 1.22108f;
    float velocity = 0.0f;
    const float out = engine::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f);
    // Change is current minus target, 0 - 10 = -10, and temp is omega * change * dt = -2. The
    // output is then 10 - 12 / 1.22108, about 0.173, and the velocity 4 / 1.22108, about 3.276.
    const float change = -10.0f, temp = 2.0f * change * 0.1f;
    EXPECT_NEAR(out, 10.0f + (change + temp) * decay, 1e-4f);
    EXPECT_NEAR(velocity, -2.0f * temp * decay, 1e-4f);

    // With motion on one axis only, the vector overload must agree with the scalar one.
    glm::vec3 v(0.0f);
    const glm::vec3 outVec = engine::SmoothDamp(glm::vec3(0), glm::vec3(10, 0, 0), v, 1.0f, 0.1f);
    EXPECT_NEAR(outVec.x, out, 1e-5f);
    EXPECT_NEAR(v.x, velocity, 1e-5f);
}

TEST(MathVector, SmoothDampConvergesWithoutOvershoot)
{
    float x = 0.0f, velocity = 0.0f;
    glm::vec3 p(0.0f), pv(0.0f);
    const glm::vec3 goal(3, -4, 0);
    for (int frame = 0; frame < 600; ++frame) {
        x = engine::SmoothDamp(x, 5.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 5.0f);
        p = engine::SmoothDamp(p, goal, pv, 0.3f, 1.0f / 60.0f);
        // The dot product measures the offset along the direction of travel: negative is short of
        // the goal, positive is past it.
        ASSERT_LE(glm::dot(p - goal, glm::normalize(goal)), 1e-6f);
    }
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    EXPECT_NEAR(glm::length(p - goal), 0.0f, 1e-3f);
}

TEST(MathVector, SmoothDampHonoursMaxSpeedAndOddTimes)
{
    float velocity = 0.0f;
    // Change capped at maxSpeed * smoothTime, so the step is much shorter.
    const float capped = engine::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 0.1f, 1.0f);
    // Without the cap, the step formula from the hand-computed test would give about 1.73, so the
    // limit of 0.2 tells the two apart.
    EXPECT_GT(capped, 0.0f);
    EXPECT_LT(capped, 0.2f);

    velocity = 0.0f;
    // A zero smoothTime is floored, so the spring snaps almost onto the target.
    EXPECT_NEAR(engine::SmoothDamp(1.0f, 2.0f, velocity, 0.0f, 0.1f), 2.0f, 1e-5f);
    EXPECT_TRUE(std::isfinite(velocity));
    // With no time elapsed the position must not move, whatever velocity the previous call left
    // behind.
    EXPECT_EQ(engine::SmoothDamp(1.0f, 2.0f, velocity, 0.5f, 0.0f), 1.0f);
    glm::vec3 v(0.0f);
    EXPECT_TRUE(IsFinite(engine::SmoothDamp(glm::vec3(1), glm::vec3(1), v, 0.5f, 0.0f)));
    EXPECT_TRUE(IsFinite(v));
}

TEST(MathVector, LookRotationPointsForward)
{
    // The last two directions are vertical, parallel to world up, where a cross product with up
    // vanishes and needs another axis.
    const glm::vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -5, 0}};
    for (const auto& d : directions) {
        const glm::quat q = engine::LookRotation(d);
        const glm::vec3 forward = q * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(forward - glm::normalize(d)), 0.0f, 1e-5f) << d.x << "," << d.y << "," << d.z;
    }
    // A level direction must add no roll, so up stays up.
    const glm::quat level = engine::LookRotation({1, 0, 0});
    EXPECT_NEAR(glm::length(level * glm::vec3(0, 1, 0) - glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
    const glm::quat identity = engine::LookRotation(glm::vec3(0));
    EXPECT_FLOAT_EQ(identity.w, 1.0f);
}

TEST(MathVector, SlerpQuatTakesTheShortWay)
{
    const glm::quat a = engine::QuatFromEuler({0, 10, 0});
    const glm::quat b = -engine::QuatFromEuler({0, 50, 0});  // same rotation, far hemisphere
    // Negating a quaternion keeps its rotation but makes its dot product with a negative. Blending
    // must flip the sign to go from 10 to 50 degrees through 30 and not the long way round.
    const glm::quat mid = engine::SlerpQuat(a, b, 0.5f);
    EXPECT_NEAR(engine::EulerFromQuat(mid).y, 30.0f, 1e-3f);
    const glm::vec3 end = engine::SlerpQuat(a, b, 1.0f) * glm::vec3(0, 0, 1);
    // Rotated vectors are compared, not components, because the result may come back as b or -b.
    EXPECT_NEAR(glm::length(end - b * glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

TEST(MathVector, SmallHelpers)
{
    EXPECT_EQ(engine::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(engine::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(engine::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(engine::Flatten({1, 2, 3}), glm::vec3(1, 0, 3));
    EXPECT_EQ(engine::NormalizeSafe({0, 0, 1e-6f}), glm::vec3(0));
    EXPECT_NEAR(glm::length(engine::NormalizeSafe({3, 4, 0}) - glm::vec3(0.6f, 0.8f, 0)), 0.0f, 1e-6f);
    EXPECT_TRUE(engine::IsNearlyZero({1e-6f, 0, 0}));
    EXPECT_FALSE(engine::IsNearlyZero({1e-3f, 0, 0}));
}

// ---- Formatting ---------------------------------------------------------------

struct FormatCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(MathFormat, RoundsHalfAwayFromZero)
{
    // In binary 1.005 and 2.675 lie slightly below their decimal spelling, so rounding the stored
    // value would give 1.00 and 2.67; the expected strings follow the decimal digits. A result
    // that rounds to zero loses its minus sign, and negative decimals act as 0.
    const FormatCase cases[] = {
        {0.5, 0, "1"},       {2.5, 0, "3"},        {-2.5, 0, "-3"},        {99.6, 0, "100"},
        {-0.4, 0, "0"},      {-0.0, 0, "0"},       {1.5, 0, "2"},          {0.49, 0, "0"},
        {1.005, 2, "1.01"},  {2.675, 2, "2.68"},   {-1.005, 2, "-1.01"},   {-0.001, 2, "0.00"},
        {9.995, 2, "10.00"}, {12.0, 3, "12.000"},  {0.05, 1, "0.1"},       {1234567.0, 0, "1234567"},
        {1e21, 0, "1000000000000000000000"},       {3.7, -2, "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.expected) << c.value;
    EXPECT_EQ(engine::FormatF0(2.5), "3");
    EXPECT_EQ(engine::FormatFixed(NAN, 2), "NaN");
    EXPECT_EQ(engine::FormatFixed(-INFINITY, 0), "-Infinity");
}

TEST(MathFormat, RoundHalfAwayFromZeroValues)
{
    EXPECT_EQ(engine::RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(engine::RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(engine::RoundHalfAwayFromZero(2.4999), 2.0);
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the zero is positive.
    EXPECT_FALSE(std::signbit(engine::RoundHalfAwayFromZero(-0.3)));
}

}  // namespace
