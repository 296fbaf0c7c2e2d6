#pragma once
// A camera: what the window draws from. Its direction vectors come from its
// transform; the main camera is the first live one tagged "MainCamera", or
// else the first live camera.
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 backgroundColor{0.2f, 0.3f, 0.4f, 1.0f};

    // Of the current engine; null when no camera is live.
    static Camera* main();

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    static void DeclareFields(FieldTable<Camera>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// The live cameras, in the order they became live.
struct LiveCameras : Service {
    using Service::Service;
    std::vector<Ref<Camera>> cameras;
};

}  // namespace engine
