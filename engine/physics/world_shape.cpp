/*
 * Turns a collider and its transform into a world-space core and radius, and offers bounds and
 * moved copies of the result. MakeWorldShape works with absolute scales, so mirrored objects keep
 * positive sizes, and picks the builder for the collider's kind.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

bool HasZeroAxis(const glm::vec3& scale) { return scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f; }

WorldShape MakeBox(const Collider& c, const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& scale)
{
    WorldShape s;
    s.core = ShapeCore::Box;
    s.a = centre;
    s.axes = glm::mat3_cast(rotation);
    s.halfExtents = glm::abs(c.size) * scale * 0.5f;
    return s;
}

WorldShape MakeSphere(const Collider& c, const glm::vec3& centre, const glm::vec3& scale)
{
    WorldShape s;
    s.core = ShapeCore::Point;
    // Both ends are set so that code treating the shape as a segment, such as bounds, sees one of
    // zero length.
    s.a = s.b = centre;
    s.radius = std::abs(c.radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

// A capsule stands along its local Y axis; its radius follows the wider of X and Z.
WorldShape MakeCapsule(const Collider& c, const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& scale)
{
    WorldShape s;
    s.core = ShapeCore::Segment;
    s.radius = std::abs(c.radius) * std::max(scale.x, scale.z);
    // The height includes the round ends: at scale 1, height 2 and radius 0.5 give a half segment
    // of 0.5. A height below twice the radius clamps to 0, leaving a sphere.
    const float halfSegment = std::max(0.0f, std::abs(c.height) * scale.y * 0.5f - s.radius);
    const glm::vec3 axis = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    s.a = centre - axis * halfSegment;
    s.b = centre + axis * halfSegment;
    return s;
}

}  // namespace

Aabb WorldShape::bounds() const
{
    if (core != ShapeCore::Box) return {glm::min(a, b) - radius, glm::max(a, b) + radius};
    // Sums how far each rotated half axis reaches along the world axes. Half sizes of 1 turned 45
    // degrees about Y reach about 1.414 in X and Z.
    const glm::vec3 extent = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                             glm::abs(axes[2]) * halfExtents.z;
    return {a - extent, a + extent};
}

WorldShape WorldShape::Moved(const glm::vec3& offset) const
{
    WorldShape moved = *this;
    moved.a += offset;
    moved.b += offset;
    return moved;
}

WorldShape MakeWorldShape(const Collider& collider)
{
    const Transform& t = collider.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    if (HasZeroAxis(scale)) return {};
    const glm::vec3 centre = t.TransformPoint(collider.center);
    WorldShape shape;
    switch (collider.shape()) {
    case ColliderShape::Box: shape = MakeBox(collider, centre, t.rotation(), scale); break;
    case ColliderShape::Sphere: shape = MakeSphere(collider, centre, scale); break;
    case ColliderShape::Capsule: shape = MakeCapsule(collider, centre, t.rotation(), scale); break;
    }
    // The builders leave empty at its default of true, so without this every shape would be
    // ignored.
    shape.empty = false;
    return shape;
}

}  // namespace engine
