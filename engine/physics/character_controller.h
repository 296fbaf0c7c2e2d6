#pragma once
// The character mover: a solid capsule (Collider's center, radius and height)
// that slides along solid colliders instead of passing through them. It is a
// body for trigger volumes like any solid collider.
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/world_shape.h"

namespace engine {

class CharacterController : public Collider {
public:
    CharacterController() : Collider(ColliderShape::Capsule) {}

    // Ledges up to this height are climbed while walking.
    float stepOffset = 0.3f;
    // The gap kept between the capsule and what it touches.
    float skinWidth = 0.02f;

    // Moves by delta in world space, sliding along walls, floors and ceilings.
    void Move(glm::vec3 delta);
    // The last move's fall was stopped by ground, or ground lies just below.
    bool isGrounded() const;
    // The last move's travel over the frame's delta time.
    glm::vec3 velocity() const { return velocity_; }

private:
    glm::vec3 Slide(const glm::vec3& from, const glm::vec3& delta, bool& stoppedByGround) const;
    glm::vec3 PushOut(glm::vec3 position, bool& touchedGround) const;
    glm::vec3 TryStepUp(const glm::vec3& start, const glm::vec3& delta, const glm::vec3& slid,
                        bool& stoppedByGround) const;
    void GatherSolids(const glm::vec3& delta);
    bool GroundBelow() const;

    glm::vec3 velocity_{0.0f};
    bool stoppedByGround_ = false;
    // Per-move scratch: the shape at the start and the solids it may meet.
    WorldShape startShape_;
    glm::vec3 startPosition_{0.0f};
    std::vector<WorldShape> solids_;
};

}  // namespace engine
