/*
 * Checks that a world pose read right after a change higher up is already current, with no engine
 * step in between. A parameterised test applies one change at a time to a small hierarchy and
 * compares the leaf's matrix with one multiplied up from the local poses. The last test asks the
 * same of physics, whose rays must find a box where its parent has just carried it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace {

using engine::Object;
using engine::Transform;

// The world matrix worked out from the local poses, as the hierarchy stands.
glm::mat4 FromLocals(const Transform& t)
{
    glm::mat4 local = glm::mat4_cast(t.localRotation());
    // Stretching each rotation column by its own axis gives rotation times scale, so a point is
    // scaled first, then turned, then moved.
    local[0] *= t.localScale().x;
    local[1] *= t.localScale().y;
    local[2] *= t.localScale().z;
    local[3] = glm::vec4(t.localPosition(), 1.0f);
    // The parent's matrix stands on the left because the child's pose is applied first; the
    // recursion ends at the object without a parent.
    return t.parent() ? FromLocals(*t.parent()) * local : local;
}

struct PoseChange {
    const char* name;
    std::function<void(Object& top, Object& middle, Object& spare)> change;
};

// A chain top > middle > leaf whose poses are all read before each change,
// so every cached pose is current when something above the leaf moves.
class WorldPoseTest : public ::testing::TestWithParam<PoseChange> {
protected:
    engine::Engine engine;
};

TEST_P(WorldPoseTest, ALeafFollowsAChangeAboveIt)
{
    Object* top = engine.CreateObject("top");
    Object* middle = engine.CreateObject("middle", &top->transform());
    Object* leaf = engine.CreateObject("leaf", &middle->transform());
    Object* spare = engine.CreateObject("spare");
    top->transform().SetPosition({1, 2, 3});
    middle->transform().SetLocalEulerAngles({0, 30, 0});
    leaf->transform().SetLocalPosition({0, 0, 2});
    spare->transform().SetPosition({-4, 0, 1});
    // Its own position and scale make sure that hanging the middle below it moves the leaf.
    spare->transform().SetLocalScale({2, 2, 2});
    const Transform& t = leaf->transform();
    const glm::vec3 before = t.position();
    const uint64_t version = t.worldVersion();

    GetParam().change(*top, *middle, *spare);

    // Only a difference counts here, not by how much the version changes.
    EXPECT_NE(t.worldVersion(), version);
    EXPECT_NE(t.position(), before);
    const glm::mat4 expected = FromLocals(t);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(t.localToWorld()[c][r], expected[c][r], 1e-5f);
    EXPECT_EQ(t.position(), glm::vec3(t.localToWorld()[3]));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPoseTest,
    ::testing::Values(
        PoseChange{"TopMoves", [](Object& top, Object&, Object&) { top.transform().SetLocalPosition({5, 0, 0}); }},
        PoseChange{"TopTurns",
                   [](Object& top, Object&, Object&) { top.transform().SetEulerAngles({0, 90, 0}); }},
        PoseChange{"TopScales",
                   [](Object& top, Object&, Object&) { top.transform().SetLocalScale({3, 1, 1}); }},
        PoseChange{"MiddleMovesToASpareParent",
                   [](Object&, Object& middle, Object& spare) {
                       // With false the local pose is kept, so the world pose has to change with
                       // the new parent.
                       middle.transform().SetParent(&spare.transform(), false);
                   }},
        PoseChange{"MiddleLeavesItsParent",
                   [](Object&, Object& middle, Object&) { middle.transform().SetParent(nullptr, false); }}),
    [](const ::testing::TestParamInfo<PoseChange>& info) { return std::string(info.param.name); });

TEST(ColliderShape, FollowsAParentMovedSinceTheLastPhysicsStep)
{
    engine::Engine engine;
    Object* carrier = engine.CreateObject("carrier");
    Object* box = engine.CreateObject("box", &carrier->transform());
    box->AddComponent<engine::BoxCollider>();
    // The step runs physics with the box at the origin, giving it a pose that can go out of date.
    engine.Step(0.1f);
    auto& physics = engine.Get<engine::Physics>();
    ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
    // No step follows this move, so the queries themselves have to pick it up: the ray at x 0 now
    // misses and the one at x 10 hits.
    carrier->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
    EXPECT_TRUE(physics.Raycast({10, 5, 0}, {0, -1, 0}, 10.0f));
}

}  // namespace
