#pragma once
// Ray against world shapes. A ray that starts inside a shape does not hit it,
// like the best-known engines.
#include <glm/glm.hpp>

#include "engine/physics/world_shape.h"

namespace engine {

struct RayShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// direction must be unit length; hits at most maxDistance away.
bool IntersectRay(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  RayShapeHit& hit);

}  // namespace engine
