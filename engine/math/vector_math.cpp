/*
 * Steps and interpolates floats, vectors and quaternions, and builds facing rotations, with
 * separate branches for zero or parallel vectors that have no usable direction or cross product.
 * Nothing is remembered between calls: whoever uses SmoothDamp holds the velocity and passes the
 * same variable back on each step. Both SmoothDamp overloads take their coefficients from
 * MakeSpring and differ in how they limit the distance and detect an overshoot.
 */
#include "engine/math/vector_math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {

constexpr float kMinSlerpLength = 1e-6f;
constexpr float kParallelCrossLength = 1e-6f;
constexpr float kMinSmoothTime = 0.0001f;
const glm::vec3 kWorldUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kWorldRight(1.0f, 0.0f, 0.0f);
const glm::vec3 kWorldForward(0.0f, 0.0f, 1.0f);

// A unit axis perpendicular to the unit vector `dir`, horizontal when it can be.
glm::vec3 PerpendicularAxis(const glm::vec3& dir)
{
    const glm::vec3 horizontal = glm::cross(dir, kWorldUp);
    if (glm::length(horizontal) > kParallelCrossLength) return glm::normalize(horizontal);
    // A vertical dir has no usable cross product with up, but is then far from parallel to the X
    // axis.
    return glm::normalize(glm::cross(dir, kWorldRight));
}

// Rodrigues' rotation of v about a unit axis perpendicular to it.
glm::vec3 RotatePerpendicular(const glm::vec3& v, const glm::vec3& axis, float angle)
{
    // The formula's third term, along the axis, is zero because v is perpendicular to it.
    return v * std::cos(angle) + glm::cross(axis, v) * std::sin(angle);
}

// The smoothing factor shared by the scalar and vector springs.
struct Spring {
    float omega;
    float decay;
};

Spring MakeSpring(float smoothTime, float deltaTime)
{
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.25 give omega 4, x 1 and decay 1 /
    // 2.715, about 0.368.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta)
{
    const float diff = target - current;
    if (std::abs(diff) <= maxDelta) return target;
    return current + std::copysign(maxDelta, diff);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta)
{
    const glm::vec3 diff = target - current;
    const float distance = glm::length(diff);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + diff / distance * maxDelta;
}

glm::vec3 SlerpVector(const glm::vec3& a, const glm::vec3& b, float t)
{
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no reliable direction to turn from, so the blend is linear.
    if (lengthA < kMinSlerpLength || lengthB < kMinSlerpLength) return glm::mix(a, b, t);

    const glm::vec3 dirA = a / lengthA;
    const glm::vec3 dirB = b / lengthB;
    const glm::vec3 normal = glm::cross(dirA, dirB);
    const float sinAngle = glm::length(normal);
    const float cosAngle = glm::dot(dirA, dirB);
    // Length and direction are interpolated apart: from (1, 0, 0) to (0, 3, 0) at t 0.5, the
    // result has length 2 and points 45 degrees between them.
    const float length = lengthA + (lengthB - lengthA) * t;

    if (sinAngle <= kParallelCrossLength) {
        if (cosAngle > 0.0f) return glm::normalize(glm::mix(dirA, dirB, t)) * length;
        // Opposite directions span no single plane, so one is picked for the half turn; a linear
        // mix would pass through zero.
        const glm::vec3 axis = PerpendicularAxis(dirA);
        return RotatePerpendicular(dirA, axis, glm::pi<float>() * t) * length;
    }
    // atan2 stays accurate near 0 and 180 degrees, where acos does not.
    const float angle = std::atan2(sinAngle, cosAngle);
    const glm::vec3 axis = normal / sinAngle;
    return RotatePerpendicular(dirA, axis, angle * t) * length;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    if (IsNearlyZero(forward)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(forward);
    const glm::vec3 side = glm::cross(up, f);
    // With up parallel to forward, or nearly zero, no right axis exists; the shortest turn from +Z
    // to f is used and up no longer settles the roll.
    if (glm::length(side) <= kParallelCrossLength) return glm::normalize(glm::rotation(kWorldForward, f));

    const glm::vec3 right = glm::normalize(side);
    const glm::mat3 basis(right, glm::cross(f, right), f);
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat SlerpQuat(const glm::quat& a, const glm::quat& b, float t)
{
    // q and -q are the same rotation, so flipping b on a negative dot product takes the shorter
    // arc.
    const glm::quat near = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, near, Clamp01(t)));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed)
{
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const Spring spring = MakeSpring(smoothTime, deltaTime);

    // The speed limit works by pulling the target closer: maxSpeed 10 and smoothTime 0.5 allow 5,
    // so going from 0 to 20 aims at 5 in this step.
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;

    const float temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    float output = clampedTarget + (change + temp) * spring.decay;

    // Landing past the target means it was reached: stop there.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const Spring spring = MakeSpring(smoothTime, deltaTime);

    const float maxChange = maxSpeed * smoothTime;
    glm::vec3 change = current - target;
    const float changeLength = glm::length(change);
    // Scales the whole difference rather than each component, so the limit does not bend the
    // direction of travel.
    if (changeLength > maxChange) change *= maxChange / changeLength;
    const glm::vec3 clampedTarget = current - change;

    const glm::vec3 temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    glm::vec3 output = clampedTarget + (change + temp) * spring.decay;

    // Positive only when output lies beyond the plane through the target that faces current; the
    // real target is tested, not the clamped one.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

glm::vec3 Flatten(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

glm::vec3 NormalizeSafe(const glm::vec3& v, float eps)
{
    const float length = glm::length(v);
    if (length <= eps) return glm::vec3(0.0f);
    return v / length;
}

// Compares the squared length, so a sqrEps of 0.0001 accepts vectors up to 0.01 long.
bool IsNearlyZero(const glm::vec3& v, float sqrEps) { return glm::dot(v, v) <= sqrEps; }

}  // namespace engine
