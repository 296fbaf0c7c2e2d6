/*
 * Builds the matrices the scene is drawn with and uses the same matrices to place world points in
 * the window, so labels line up with the drawn scene. Without a main camera, a fixed eye looking
 * at the origin stands in and the default background stays.
 */
#include "engine/frontend/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/cameras/camera.h"
#include "engine/core/transform.h"

namespace engine::frontend {

namespace {

constexpr glm::vec3 kFallbackEye{0.0f, 14.0f, -12.0f};
constexpr float kFallbackFieldOfView = 50.0f;

}  // namespace

CameraView MainCameraView(float aspect)
{
    CameraView view;
    const Camera* camera = Camera::main();
    if (!camera) {
        view.setup.view = glm::lookAtLH(kFallbackEye, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        view.setup.projection = glm::perspectiveLH_NO(glm::radians(kFallbackFieldOfView), aspect, 0.3f, 500.0f);
        return view;
    }
    const glm::vec3 eye = camera->transform().position();
    view.setup.view = glm::lookAtLH(eye, eye + camera->forward(), camera->up());
    view.setup.projection =
        glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, camera->nearClip, camera->farClip);
    view.background = camera->backgroundColor;
    return view;
}

bool CameraView::Project(const glm::vec3& world, glm::vec2 windowSize, glm::vec2& out) const
{
    const glm::vec4 clip = setup.projection * setup.view * glm::vec4(world, 1.0f);
    // At or behind the eye plane the division below would blow up or mirror the point, so out is
    // left unwritten.
    if (clip.w <= 1e-4f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip y points up and window y down, hence the flipped sign: in an 800 by 600 window, ndc (0,
    // 0.5) lands at (400, 150).
    out = {(ndc.x * 0.5f + 0.5f) * windowSize.x, (0.5f - ndc.y * 0.5f) * windowSize.y};
    return true;
}

}  // namespace engine::frontend
