#pragma once
// Scalar, vector and rotation helpers for movement and camera code.
// Conventions: +Z forward, +Y up, +X right.
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

float Clamp01(float value);

// Steps toward target by at most maxDelta, landing on it when closer.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

// Turns a's direction toward b's by t (clamped to [0, 1]) of the angle between
// them while the length goes from |a| to |b|. Falls back to a lerp for
// near-zero vectors; opposite vectors turn about a horizontal axis (or world
// right when a is vertical). Always finite for finite input.
glm::vec3 SlerpVector(const glm::vec3& a, const glm::vec3& b, float t);

// Rotation whose forward (+Z) is `forward` and whose up leans toward `up`.
// Identity for a zero forward; forward parallel to up takes the shortest
// turn from +Z.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// Spherical interpolation the shortest way round, t clamped to [0, 1].
glm::quat SlerpQuat(const glm::quat& a, const glm::quat& b, float t);

// Critically damped spring toward target that never overshoots it.
// smoothTime is roughly the time to get there (floored at 0.0001); the
// change per call is capped at maxSpeed * smoothTime. A non-positive
// deltaTime leaves current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

// The vector on the ground plane (y = 0).
glm::vec3 Flatten(const glm::vec3& v);
// Unit vector, or zero when the length is at most eps.
glm::vec3 NormalizeSafe(const glm::vec3& v, float eps = 1e-5f);
bool IsNearlyZero(const glm::vec3& v, float sqrEps = 1e-10f);

}  // namespace engine
