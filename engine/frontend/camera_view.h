#pragma once
// The view and projection the scene is drawn with: the main camera's, or a
// default three-quarter view of the origin when the scene has no camera.
// The world is left-handed (x right, y up, z forward), as transforms are.
#include <glm/glm.hpp>

#include "engine/frontend/scene_renderer.h"

namespace engine::frontend {

struct CameraView {
    ViewSetup setup;
    glm::vec4 background{0.2f, 0.3f, 0.4f, 1.0f};

    // Window pixels (y down) of a world point; false when it is behind the camera.
    bool Project(const glm::vec3& world, glm::vec2 windowSize, glm::vec2& out) const;
};

CameraView MainCameraView(float aspect);

}  // namespace engine::frontend
