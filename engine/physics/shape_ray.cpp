/*
 * Finds where a ray first enters a world shape and the surface normal at that point. IntersectRay
 * turns away empty shapes and starts inside a rounded one, then passes the ray to the test that
 * fits the core: a sphere, a capsule built from a side and two end spheres, or a box. Read the hit
 * only when the result is true, because a miss or a hit beyond maxDistance can write to it as
 * well.
 */
#include "engine/physics/shape_ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/shape_distance.h"

namespace engine {

namespace {

constexpr float kParallel = 1e-8f;

// Nearest non-negative root of a t^2 + b t + c = 0 (b is the full linear term).
bool NearestRoot(float a, float b, float c, float& t)
{
    const float discriminant = b * b - 4.0f * a * c;
    if (a < kParallel || discriminant < 0.0f) return false;
    // Only the smaller root is tried, so a start between the two roots gives false. For a sphere
    // of radius 1 centred 5 ahead, b = -10 and c = 24: the discriminant is 4 and t = (10 - 2) / 2
    // = 4.
    t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    return t >= 0.0f;
}

bool RaySphere(const glm::vec3& centre, float radius, const glm::vec3& o, const glm::vec3& d, RayShapeHit& hit)
{
    const glm::vec3 m = o - centre;
    float t = 0.0f;
    if (!NearestRoot(1.0f, 2.0f * glm::dot(m, d), glm::dot(m, m) - radius * radius, t)) return false;
    hit.distance = t;
    hit.normal = (o + d * t - centre) / radius;
    return true;
}

// The side of a capsule between its end spheres.
bool RayCylinder(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, RayShapeHit& hit)
{
    const glm::vec3 ab = s.b - s.a;
    const float length = glm::length(ab);
    if (length < kParallel) return false;
    const glm::vec3 axis = ab / length;
    const glm::vec3 m = o - s.a;
    // Removing the parts along the axis reduces the side to a circle in a plane. A ray parallel to
    // the axis leaves almost nothing of d, and NearestRoot rejects that before dividing by it.
    const glm::vec3 dPerp = d - axis * glm::dot(d, axis);
    const glm::vec3 mPerp = m - axis * glm::dot(m, axis);
    float t = 0.0f;
    if (!NearestRoot(glm::dot(dPerp, dPerp), 2.0f * glm::dot(mPerp, dPerp), glm::dot(mPerp, mPerp) - s.radius * s.radius,
                     t))
        return false;
    const float along = glm::dot(m + d * t, axis);
    if (along < 0.0f || along > length) return false;
    hit.distance = t;
    hit.normal = (mPerp + dPerp * t) / s.radius;
    return true;
}

bool RayCapsule(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, RayShapeHit& hit)
{
    bool found = false;
    RayShapeHit candidate;
    hit.distance = std::numeric_limits<float>::infinity();
    const auto keep = [&](bool hitIt) {
        if (hitIt && candidate.distance < hit.distance) {
            hit = candidate;
            found = true;
        }
    };
    keep(RayCylinder(s, o, d, candidate));
    keep(RaySphere(s.a, s.radius, o, d, candidate));
    keep(RaySphere(s.b, s.radius, o, d, candidate));
    return found;
}

// Slabs in the box's own frame.
bool RayBox(const WorldShape& box, const glm::vec3& o, const glm::vec3& d, RayShapeHit& hit)
{
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 lo = toLocal * (o - box.a);
    const glm::vec3 ld = toLocal * d;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    glm::vec3 enterNormal(0.0f);
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        if (std::abs(ld[i]) < kParallel) {
            // A ray parallel to these two faces never crosses them, so it has to run between them
            // already.
            if (std::abs(lo[i]) > h) return false;
            continue;
        }
        float t1 = (-h - lo[i]) / ld[i];
        float t2 = (h - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            // The last slab entered decides the face, and its normal opposes the ray. With half
            // size 1, a start at x = -5 and direction +x, t1 = 4, t2 = 6 and the normal is -x.
            enter = t1;
            enterNormal = glm::vec3(0.0f);
            enterNormal[i] = ld[i] > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t2);
    }
    // A negative enter means that the box lies behind the origin or contains it, which is why
    // IntersectRay needs no inside check for boxes.
    if (enter > leave || enter < 0.0f) return false;
    hit.distance = enter;
    hit.normal = box.axes * enterNormal;
    return true;
}

}  // namespace

bool IntersectRay(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  RayShapeHit& hit)
{
    if (shape.empty) return false;
    if (shape.core != ShapeCore::Box && CoreDistance(shape, origin) < shape.radius) return false;
    bool found = false;
    switch (shape.core) {
    case ShapeCore::Point: found = RaySphere(shape.a, shape.radius, origin, direction, hit); break;
    case ShapeCore::Segment: found = RayCapsule(shape, origin, direction, hit); break;
    case ShapeCore::Box: found = RayBox(shape, origin, direction, hit); break;
    }
    return found && hit.distance <= maxDistance;
}

}  // namespace engine
