#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"

namespace engine {

namespace {

// Closer than this to the end of the path counts as there.
constexpr float kArrivalEpsilon = 1e-3f;

float YawDegrees(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The signed turn from yaw `from` to yaw `to` (both within +-180), the short way round.
float ShortestTurn(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

}  // namespace

void NavAgent::OnEnabled()
{
    // Room for any walk across the hub, so repaths in play reuse it.
    corners_.reserve(kUsualCorners);
    navigation_ = &engine().Get<Navigation>();
    navigation_->Register(*this);
    BindToMesh();
}

void NavAgent::OnDisabled()
{
    navigation_->Unregister(*this);
    ClearPath();
}

void NavAgent::BindToMesh()
{
    ClearPath();
    if (const auto onMesh = navigation_->mesh().ClosestPoint(transform().position()))
        transform().SetPosition(*onMesh);
}

bool NavAgent::GoTo(const glm::vec3& destination)
{
    if (!isLive()) return false;
    bool complete = false;
    if (!navigation_->mesh().FindPath(transform().position(), destination, corners_, &complete)) {
        ClearPath();
        status_ = PathStatus::Invalid;
        return false;
    }
    // The first corner is the agent's own spot on the mesh.
    nextCorner_ = 0;
    status_ = complete ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

void NavAgent::Halt() { ClearPath(); }

bool NavAgent::Warp(const glm::vec3& position)
{
    ClearPath();
    const auto onMesh = navigation_ ? navigation_->mesh().ClosestPoint(position) : std::nullopt;
    transform().SetPosition(onMesh.value_or(position));
    return onMesh.has_value();
}

float NavAgent::distanceLeft() const
{
    if (nextCorner_ >= corners_.size()) return 0.0f;
    float distance = glm::distance(transform().position(), corners_[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i) distance += glm::distance(corners_[i - 1], corners_[i]);
    return distance;
}

void NavAgent::ClearPath()
{
    corners_.clear();
    nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

void NavAgent::Step(float dt)
{
    if (!hasPath() || isStopped || dt <= 0.0f) {
        velocity_ = glm::vec3(0.0f);
        if (isStopped) currentSpeed_ = 0.0f;
        return;
    }
    const float remaining = distanceLeft();
    if (remaining <= stoppingDistance + kArrivalEpsilon) {
        Arrive(remaining);
        return;
    }
    currentSpeed_ = acceleration > 0.0f ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
    const glm::vec3 start = transform().position();
    const glm::vec3 end = Advance(start, std::min(currentSpeed_ * dt, remaining - stoppingDistance));
    transform().SetPosition(end);
    velocity_ = (end - start) / dt;
    if (updateRotation) TurnToward(velocity_, dt);
    // Walked onto the last corner: the path is done, the motion of this frame stands.
    if (nextCorner_ == corners_.size()) {
        corners_.clear();
        nextCorner_ = 0;
    }
}

void NavAgent::Arrive(float remaining)
{
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
    if (remaining > kArrivalEpsilon) return;
    // At the very end the path is done; short of it (stopping distance) it stays.
    transform().SetPosition(corners_.back());
    ClearPath();
}

glm::vec3 NavAgent::Advance(glm::vec3 position, float travel)
{
    for (; nextCorner_ < corners_.size(); ++nextCorner_) {
        const glm::vec3 corner = corners_[nextCorner_];
        const float gap = glm::distance(position, corner);
        if (gap > travel) return position + (corner - position) * (travel / gap);
        position = corner;
        travel -= gap;
    }
    return position;
}

void NavAgent::TurnToward(const glm::vec3& direction, float dt)
{
    if (direction.x * direction.x + direction.z * direction.z < 1e-8f) return;
    const float turn = ShortestTurn(YawDegrees(transform().forward()), YawDegrees(direction));
    const float maxTurn = angularSpeed * dt;
    const float step = std::clamp(turn, -maxTurn, maxTurn);
    transform().SetRotation(glm::angleAxis(glm::radians(step), glm::vec3(0, 1, 0)) * transform().rotation());
}

}  // namespace engine
