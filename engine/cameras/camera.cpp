#include "engine/cameras/camera.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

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
    for (const Ref<Camera>& camera : Engine::Current().Get<LiveCameras>().cameras) {
        if (!camera) continue;
        if (camera->object().tag() == kMainTag) return camera.get();
        if (!firstLive) firstLive = camera.get();
    }
    return firstLive;
}

// Looked up every frame by the player and the camera director, so live
// cameras are kept in a list of their own rather than searched for.
void Camera::OnEnabled() { engine().Get<LiveCameras>().cameras.emplace_back(this); }

void Camera::OnDisabled()
{
    std::erase_if(engine().Get<LiveCameras>().cameras,
                  [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

glm::vec3 Camera::forward() const { return transform().forward(); }
glm::vec3 Camera::right() const { return transform().right(); }
glm::vec3 Camera::up() const { return transform().up(); }

}  // namespace engine
