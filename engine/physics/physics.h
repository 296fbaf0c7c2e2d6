#pragma once
// The physics service: keeps the live colliders, reports trigger contacts in
// the physics step of each frame and answers ray casts.
//
// Every live trigger is tested against every live solid collider (character
// controllers included) on another object; triggers do not meet triggers.
// Both sides are told: the trigger's object with the body, the body's object
// with the trigger. Pairs are reported in the order their colliders were
// registered (trigger first, then body); a collider registers each time it
// becomes live.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider;
class Object;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

struct RaycastOptions {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = false;
    // Colliders of this object are skipped (a mover probing past itself).
    const Object* ignored = nullptr;
};

class Physics final : public Service {
public:
    explicit Physics(Engine& engine) : Service(engine) {}

    void OnPhase(Phase phase) override;

    // The nearest collider along the ray within maxDistance on a layer in the
    // mask. A zero direction hits nothing; a ray starting inside a collider
    // does not hit that collider.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask = kAllLayers,
                 RaycastHit* hit = nullptr, bool hitTriggers = false) const;
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const RaycastOptions& options,
                 RaycastHit* hit = nullptr) const;

    // Live colliders in registration order.
    const std::vector<Collider*>& colliders() const { return live_; }

    // Called by colliders as they become live and stop being live.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

private:
    void StepTriggers();
    void RefreshShapes();
    void SweepForOverlaps();
    void TestPair(size_t first, size_t second);

    std::vector<Collider*> live_;
    uint64_t nextRegistration_ = 0;
    TriggerContacts contacts_;
    // Per-step scratch, kept to avoid allocating every frame.
    std::vector<WorldShape> shapes_;
    std::vector<Aabb> bounds_;
    // Neither moved, resized nor changed kind since the last step.
    std::vector<char> settled_;
    std::vector<size_t> sweepOrder_;
    std::vector<size_t> sweepActive_;
    std::vector<TriggerPair> overlapping_;
};

}  // namespace engine
