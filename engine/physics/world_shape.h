#pragma once
// A collider in world space: a core (a point, a segment or an oriented box)
// grown by a radius. Spheres are points, capsules are segments, boxes have
// radius 0.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const
    {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Aabb Grown(float margin) const { return {min - margin, max + margin}; }
    Aabb United(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

enum class ShapeCore { Point, Segment, Box };

struct WorldShape {
    ShapeCore core = ShapeCore::Point;
    // Point, or segment ends; a box's centre is in a.
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    // Box axes (columns) and half sizes along them.
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};
    float radius = 0.0f;
    // A zero scale makes the shape empty: it overlaps and blocks nothing.
    bool empty = true;

    Aabb bounds() const;
    WorldShape Moved(const glm::vec3& offset) const;
};

// The collider's shape as its transform places and scales it now.
WorldShape MakeWorldShape(const Collider& collider);

}  // namespace engine
