#include "engine/physics/shape_distance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kTiny = 1e-7f;
constexpr int kSearchIterations = 40;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p)
{
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared < kTiny) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
}

float DistanceToPoint(const glm::vec3& closest, const glm::vec3& p, glm::vec3* away)
{
    const glm::vec3 d = p - closest;
    const float distance = glm::length(d);
    if (away) *away = distance > kTiny ? d / distance : kUp;
    return distance;
}

// Signed distance to a box, computed in its own frame.
float BoxDistance(const WorldShape& box, const glm::vec3& p, glm::vec3* away)
{
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.a);
    const glm::vec3 q = glm::abs(local) - box.halfExtents;
    const glm::vec3 outside = glm::max(q, 0.0f);
    const float outsideLength = glm::length(outside);
    if (outsideLength > 0.0f) {
        if (away) *away = box.axes * ((local - glm::clamp(local, -box.halfExtents, box.halfExtents)) / outsideLength);
        return outsideLength;
    }
    int axis = 0;
    if (q.y > q[axis]) axis = 1;
    if (q.z > q[axis]) axis = 2;
    if (away) {
        glm::vec3 n(0.0f);
        n[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
        *away = box.axes * n;
    }
    return q[axis];
}

// The parameter along [a, b] where the convex distance f is smallest.
template <class F>
float MinimiseOnSegment(F&& f)
{
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1);
    float f2 = f(x2);
    for (int i = 0; i < kSearchIterations; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    // The ends are candidates too: the search never evaluates them exactly.
    float best = 0.5f * (lo + hi);
    float bestValue = f(best);
    for (const float end : {0.0f, 1.0f})
        if (const float v = f(end); v < bestValue) {
            best = end;
            bestValue = v;
        }
    return best;
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& p, const WorldShape& q)
{
    const glm::vec3 offset = q.a - p.a;
    const auto separatedAlong = [&](const glm::vec3& axis) {
        if (glm::dot(axis, axis) < 1e-10f) return false;
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i)
            reach += std::abs(glm::dot(p.axes[i], axis)) * p.halfExtents[i] +
                     std::abs(glm::dot(q.axes[i], axis)) * q.halfExtents[i];
        return std::abs(glm::dot(offset, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i)
        if (separatedAlong(p.axes[i]) || separatedAlong(q.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separatedAlong(glm::cross(p.axes[i], q.axes[j]))) return false;
    return true;
}

}  // namespace

float CoreDistance(const WorldShape& shape, const glm::vec3& p, glm::vec3* away)
{
    switch (shape.core) {
    case ShapeCore::Point: return DistanceToPoint(shape.a, p, away);
    case ShapeCore::Segment: return DistanceToPoint(ClosestOnSegment(shape.a, shape.b, p), p, away);
    case ShapeCore::Box: return BoxDistance(shape, p, away);
    }
    return 0.0f;
}

// The distance to a core is convex and `away` is a slope of it, so an end
// whose slope does not fall along the segment is the nearest point: a capsule
// standing on a floor or beside a wall, the mover's usual contacts, needs no
// search.
Contact RoundedContact(const WorldShape& moving, const WorldShape& other)
{
    const glm::vec3 along = moving.b - moving.a;
    const float reach = moving.radius + other.radius;
    Contact contact;
    const float atStart = CoreDistance(other, moving.a, &contact.normal);
    if (glm::dot(contact.normal, along) >= 0.0f) {
        contact.separation = atStart - reach;
        return contact;
    }
    const float atEnd = CoreDistance(other, moving.b, &contact.normal);
    if (glm::dot(contact.normal, along) <= 0.0f) {
        contact.separation = atEnd - reach;
        return contact;
    }
    const auto at = [&](float t) { return moving.a + along * t; };
    const float t = MinimiseOnSegment([&](float s) { return CoreDistance(other, at(s)); });
    contact.separation = CoreDistance(other, at(t), &contact.normal) - reach;
    return contact;
}

namespace {

// A yes or no needs no search in most cases: the distance to a core changes
// no faster than the point moves, so the segment's middle bounds it from
// below, and a middle within reach settles it.
bool RoundedOverlap(const WorldShape& rounded, const WorldShape& other)
{
    const float reach = rounded.radius + other.radius;
    const float middle = CoreDistance(other, 0.5f * (rounded.a + rounded.b));
    if (middle - 0.5f * glm::distance(rounded.a, rounded.b) > reach) return false;
    if (middle <= reach) return true;
    return RoundedContact(rounded, other).separation <= 0.0f;
}

}  // namespace

bool ShapesOverlap(const WorldShape& first, const WorldShape& second)
{
    if (first.empty || second.empty) return false;
    if (first.core == ShapeCore::Box && second.core == ShapeCore::Box) return BoxesOverlap(first, second);
    const bool firstRounded = first.core != ShapeCore::Box;
    return firstRounded ? RoundedOverlap(first, second) : RoundedOverlap(second, first);
}

}  // namespace engine
