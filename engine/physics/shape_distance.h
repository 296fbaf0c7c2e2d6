#pragma once
// Distances between world shapes: overlap tests for triggers and contacts
// for the character mover.
#include <glm/glm.hpp>

#include "engine/physics/world_shape.h"

namespace engine {

// Signed distance from p to the shape's core (negative inside a box), and the
// direction that leads away from the core.
float CoreDistance(const WorldShape& shape, const glm::vec3& p, glm::vec3* away = nullptr);

// True when the two shapes touch or overlap; empty shapes overlap nothing.
bool ShapesOverlap(const WorldShape& first, const WorldShape& second);

struct Contact {
    // Gap between the surfaces; negative while they overlap.
    float separation = 0.0f;
    // Pushes the moving shape out of the other one.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

// Contact of a point- or segment-cored shape against any other shape.
Contact RoundedContact(const WorldShape& moving, const WorldShape& other);

}  // namespace engine
