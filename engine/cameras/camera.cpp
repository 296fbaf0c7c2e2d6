#include "engine/cameras/camera.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"

namespace engine {

// Cameras wake first, so whatever looks for the main camera when it wakes finds it.
REGISTER_COMPONENT_ORDERED(Camera, -50);

void Camera::DeclareFields(FieldTable<Camera>& f)
{
    f("fieldOfView", &Camera::fieldOfView);
    f("nearClip", &Camera::nearClip);
    f("farClip", &Camera::farClip);
    f("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main()
{
    if (!Engine::HasCurrent()) return nullptr;
    Camera* firstLive = nullptr;
    for (Component* c : Engine::Current().components()) {
        auto* camera = dynamic_cast<Camera*>(c);
        if (!camera || !camera->isLive()) continue;
        if (camera->object().tag() == kMainTag) return camera;
        if (!firstLive) firstLive = camera;
    }
    return firstLive;
}

glm::vec3 Camera::forward() const { return transform().forward(); }
glm::vec3 Camera::right() const { return transform().right(); }
glm::vec3 Camera::up() const { return transform().up(); }

}  // namespace engine
