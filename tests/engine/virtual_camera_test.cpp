/*
 * Checks which virtual camera placement the main camera takes and how a placement trails its
 * target. The fixture owns one engine with a tagged main camera. Tests add placements, step the
 * engine, then read the main camera's transform, which moves only during a step.
 */
#include <gtest/gtest.h>

#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::VirtualCamera;

class VirtualCameraTest : public ::testing::Test {
protected:
    // The object is inactive while its position and priority are set, so the placement goes live
    // fully configured. Activation follows call order, which decides ties.
    VirtualCamera* Placement(const char* name, int priority, glm::vec3 at)
    {
        engine::Object* o = engine.CreateObject(name);
        o->SetActive(false);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<VirtualCamera>();
        c->priority = priority;
        o->SetActive(true);
        return c;
    }

    Engine engine;
    // The initialiser uses engine, so engine must be declared first.
    engine::Camera* main = [this] {
        engine::Object* o = engine.CreateObject("Main");
        o->SetTag(engine::Camera::kMainTag);
        return o->AddComponent<engine::Camera>();
    }();
};

TEST_F(VirtualCameraTest, TheMainCameraTakesTheHighestPriorityAndTheLastEnabledAmongEquals)
{
    VirtualCamera* low = Placement("low", 5, {1, 0, 0});
    VirtualCamera* high = Placement("high", 20, {2, 0, 0});
    Placement("equal", 20, {3, 0, 0});
    engine.Step(0.1f);
    EXPECT_EQ(main->transform().position(), glm::vec3(3, 0, 0));
    // Switching it off and on makes it the last enabled of the two at priority 20, so it beats
    // "equal".
    high->SetEnabled(false);
    high->SetEnabled(true);
    engine.Step(0.1f);
    EXPECT_EQ(main->transform().position(), glm::vec3(2, 0, 0));
    engine.Destroy(&high->object());
    engine.Destroy(&engine.Find("equal")->transform().object());
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(VirtualCamera::Active(), low);
    EXPECT_EQ(main->transform().position(), glm::vec3(1, 0, 0));
}

TEST_F(VirtualCameraTest, AFollowingPlacementKeepsItsOffsetToItsTargetAndItsTurn)
{
    engine::Transform& target = engine.CreateObject("target")->transform();
    VirtualCamera* follow = Placement("follow", 10, {0, 0, 0});
    follow->follow.Reset(&target);
    follow->followOffset = {0, 14, -9};
    follow->transform().SetEulerAngles({52, 0, 0});
    // Target plus offset is (5+0, 1+14, 5-9) = (5, 15, -4); the placement's own 52 degree pitch
    // does not turn the offset.
    target.SetPosition({5, 1, 5});
    engine.Step(0.1f);
    EXPECT_EQ(main->transform().position(), glm::vec3(5, 15, -4));
    EXPECT_LT(glm::distance(main->transform().eulerAngles(), glm::vec3(52, 0, 0)), 1e-3f);
}

}  // namespace
