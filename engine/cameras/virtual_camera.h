#pragma once
// Camera placements that the main camera takes on. Of the live ones, the
// highest priority wins, and among equals the one enabled last, as in the
// best-known engines. With a follow target a placement keeps its offset to
// it. The main camera is moved at the end of every frame.
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    glm::vec3 followOffset{0.0f};

    // The placement the main camera shows now; null when none is live.
    static VirtualCamera* Active();

    static void DeclareFields(FieldTable<VirtualCamera>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class CameraDirector : public Service {
public:
    using Service::Service;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    VirtualCamera* Active() const;
    void OnPhase(Phase phase) override;

private:
    // In the order they were enabled.
    std::vector<Ref<VirtualCamera>> live_;
};

}  // namespace engine
