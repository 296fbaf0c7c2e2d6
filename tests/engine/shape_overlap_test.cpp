#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/shape_distance.h"

namespace {

using engine::ShapeCore;
using engine::WorldShape;

WorldShape RandomShape(std::mt19937& random, ShapeCore core)
{
    std::uniform_real_distribution<float> place(-3.0f, 3.0f);
    std::uniform_real_distribution<float> size(0.05f, 1.5f);
    WorldShape s;
    s.core = core;
    s.empty = false;
    s.a = {place(random), place(random), place(random)};
    if (core == ShapeCore::Segment) s.b = s.a + glm::vec3(place(random), place(random), place(random));
    else s.b = s.a;
    if (core == ShapeCore::Box) {
        const glm::quat turn = glm::normalize(glm::quat(place(random), place(random), place(random), place(random)));
        s.axes = glm::mat3_cast(turn);
        s.halfExtents = {size(random), size(random), size(random)};
    } else {
        s.radius = size(random);
    }
    return s;
}

// The overlap test answers many pairs without the full search: it must agree
// with the contact the search finds, near the boundary too.
class ShapeOverlapTest : public ::testing::TestWithParam<ShapeCore> {};

TEST_P(ShapeOverlapTest, AgreesWithTheSearchedContact)
{
    std::mt19937 random(7);
    int overlapping = 0;
    for (int i = 0; i < 4000; ++i) {
        const WorldShape rounded = RandomShape(random, i % 2 ? ShapeCore::Segment : ShapeCore::Point);
        const WorldShape other = RandomShape(random, GetParam());
        const bool searched = engine::RoundedContact(rounded, other).separation <= 0.0f;
        ASSERT_EQ(engine::ShapesOverlap(rounded, other), searched) << "pair " << i;
        ASSERT_EQ(engine::ShapesOverlap(other, rounded), searched) << "pair " << i;
        overlapping += searched;
    }
    // Both answers are well represented.
    EXPECT_GT(overlapping, 200);
    EXPECT_LT(overlapping, 3600);
}

// The contact skips the search when an end of the segment is the nearest
// point: the separation must still be the smallest along the whole segment,
// and upright segments over axis-aligned boxes (a capsule on a floor) are
// among the cases.
TEST_P(ShapeOverlapTest, ContactIsTheNearestPointAlongTheSegment)
{
    std::mt19937 random(11);
    constexpr int kSamples = 1000;
    for (int i = 0; i < 900; ++i) {
        WorldShape moving = RandomShape(random, ShapeCore::Segment);
        WorldShape other = RandomShape(random, GetParam());
        if (i % 3 == 0) {
            moving.b = moving.a + glm::vec3(0.0f, 1.0f, 0.0f);
            other.axes = glm::mat3(1.0f);
        }
        float dense = std::numeric_limits<float>::max();
        for (int k = 0; k <= kSamples; ++k) {
            const float t = static_cast<float>(k) / kSamples;
            dense = std::min(dense, engine::CoreDistance(other, moving.a + (moving.b - moving.a) * t));
        }
        dense -= moving.radius + other.radius;
        const engine::Contact contact = engine::RoundedContact(moving, other);
        ASSERT_LE(contact.separation, dense + 1e-4f) << "pair " << i;
        ASSERT_GE(contact.separation, dense - 2e-3f) << "pair " << i;
        ASSERT_NEAR(glm::length(contact.normal), 1.0f, 1e-3f) << "pair " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cores, ShapeOverlapTest,
                         ::testing::Values(ShapeCore::Point, ShapeCore::Segment, ShapeCore::Box),
                         [](const ::testing::TestParamInfo<ShapeCore>& info) {
                             switch (info.param) {
                             case ShapeCore::Point: return "Point";
                             case ShapeCore::Segment: return "Segment";
                             case ShapeCore::Box: return "Box";
                             }
                             return "Unknown";
                         });

}  // namespace
