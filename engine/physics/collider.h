#pragma once
// Colliders: box, sphere and capsule, solid or trigger, on a layer. A
// collider's size follows its transform's world position and scale; a zero
// scale overlaps nothing.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/world_shape.h"

namespace engine {

enum class ColliderShape { Box, Sphere, Capsule };

// Whether the navigation mesh treats the collider as floor or as an obstacle.
enum class NavigationRole { None, Walkable, Obstacle };

// A live collider is registered with the Physics service; registration order
// fixes the order in which trigger contacts are reported.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape) : shape_(shape) {}

    ColliderShape shape() const { return shape_; }

    // Local-space centre; for a box the full size, for a sphere and capsule
    // radius, and for a capsule its full height along local Y.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool isTrigger = false;
    NavigationRole navigation = NavigationRole::None;

    // The shape as its transform places it now; triggers, rays and the
    // character mover share it, and it is worked out again only after the
    // transform, a parent or the fields above changed.
    const WorldShape& worldShape() const;

protected:
    // Final so that no subclass can skip the registration with Physics.
    void OnEnabled() final;
    void OnDisabled() final;

private:
    friend class Physics;
    friend class TriggerContacts;
    struct ShapeInputs {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        float radius = 0.0f;
        float height = 0.0f;
        uint64_t poseVersion = 0;
        bool operator==(const ShapeInputs&) const = default;
    };

    ColliderShape shape_;
    mutable WorldShape worldShape_;
    mutable ShapeInputs shapeInputs_;
    // Counts the times worldShape_ was worked out again.
    mutable uint64_t shapeVersion_ = 0;
    bool registered_ = false;
    uint64_t registration_ = 0;
    // What the last trigger step saw, so that one between two unmoved
    // colliders reuses its answer.
    bool stepped_ = false;
    uint64_t steppedShapeVersion_ = 0;
    bool steppedAsTrigger_ = false;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}
};

}  // namespace engine
