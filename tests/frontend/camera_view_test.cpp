/*
 * Checks how world points land in the window through the main camera's view, and through the
 * fallback when there is no camera. MainCameraView receives only the aspect ratio, so the engine
 * and camera must be set up before it is called. Project returns false for a point behind the
 * camera and otherwise writes window pixels.
 */
#include "engine/frontend/camera_view.h"

#include <gtest/gtest.h>

#include "engine/cameras/camera.h"
#include "engine/core/engine.h"

namespace {

using engine::frontend::MainCameraView;

constexpr glm::vec2 kWindow{540.0f, 960.0f};

TEST(CameraView, TheMainCameraLooksDownItsForwardWithTheWorldsRightOnTheRight)
{
    engine::Engine engine;
    engine::Object* o = engine.CreateObject("Main Camera");
    o->SetTag(engine::Camera::kMainTag);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    // Ten up and ten back with a 45 degree downward pitch puts the world origin exactly on the
    // line of sight.
    o->transform().SetPosition({0.0f, 10.0f, -10.0f});
    o->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});

    const auto view = MainCameraView(kWindow.x / kWindow.y);
    EXPECT_EQ(view.background, camera->backgroundColor);
    struct Case {
        const char* what;
        glm::vec3 world;
        int side;    // -1 left of centre, 0 on it, 1 right
        int height;  // -1 above centre, 0 on it, 1 below
    };
    // Pixel y grows downwards, so a point further away on the ground lands above the centre,
    // giving -1.
    const Case cases[] = {
        {"the point looked at", {0.0f, 0.0f, 0.0f}, 0, 0},
        {"east", {2.0f, 0.0f, 0.0f}, 1, 0},
        {"west", {-2.0f, 0.0f, 0.0f}, -1, 0},
        {"north, further away", {0.0f, 0.0f, 4.0f}, 0, -1},
        {"south, nearer", {0.0f, 0.0f, -4.0f}, 0, 1},
    };
    // Offsets under half a pixel count as centred, which absorbs rounding.
    const auto sign = [](float v) { return std::abs(v) < 0.5f ? 0 : (v > 0 ? 1 : -1); };
    for (const Case& c : cases) {
        glm::vec2 at;
        ASSERT_TRUE(view.Project(c.world, kWindow, at)) << c.what;
        EXPECT_EQ(sign(at.x - kWindow.x / 2), c.side) << c.what;
        EXPECT_EQ(sign(at.y - kWindow.y / 2), c.height) << c.what;
    }
    glm::vec2 at;
    // This point lies on the line of sight extended backwards, so projecting it without a depth
    // check would put it at the window's centre.
    EXPECT_FALSE(view.Project({0.0f, 20.0f, -20.0f}, kWindow, at)) << "behind the camera";
}

TEST(CameraView, WithoutACameraTheOriginIsInView)
{
    engine::Engine engine;
    glm::vec2 at;
    ASSERT_TRUE(MainCameraView(kWindow.x / kWindow.y).Project({0.0f, 0.0f, 0.0f}, kWindow, at));
    EXPECT_NEAR(at.x, kWindow.x / 2, 1e-2f);
    EXPECT_NEAR(at.y, kWindow.y / 2, 1e-2f);
}

}  // namespace
