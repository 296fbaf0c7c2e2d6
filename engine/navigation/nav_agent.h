#pragma once
// A component that walks its object along navigation-mesh paths. Agents move
// in the navigation step of the frame, ramping up to `speed` at
// `acceleration` and stopping without braking; they ignore one another.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Navigation;

class NavAgent : public Component {
public:
    enum class PathStatus { Complete, Partial, Invalid };

    float speed = 3.5f;
    // Degrees per second, turning about the vertical axis only.
    float angularSpeed = 120.0f;
    // Metres per second squared; zero or less reaches full speed at once.
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    // Scene data only: the mesh is shrunk by the build's agent radius instead.
    float radius = 0.5f;
    bool updateRotation = true;
    // Holds the agent where it is without dropping its path.
    bool isStopped = false;

    // Snaps `destination` to the mesh and plans the path right away. False
    // (and status Invalid) when the agent is not live, has no mesh or no path.
    bool GoTo(const glm::vec3& destination);
    // Drops the path; the agent stands still.
    void Halt();
    // Teleports onto the mesh point nearest `position` (or to `position` when
    // there is none, returning false) and drops the path.
    bool Warp(const glm::vec3& position);

    bool hasPath() const { return !corners_.empty(); }
    // Paths are planned inside GoTo, so one is never pending.
    bool pathPending() const { return false; }
    // Length of the rest of the path from where the agent stands; 0 without one.
    float distanceLeft() const;
    PathStatus pathStatus() const { return status_; }
    glm::vec3 velocity() const { return velocity_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Navigation;
    // Stands the agent on the mesh where its object is now.
    void BindToMesh();
    void Step(float dt);

    void ClearPath();
    void Arrive(float remaining);
    glm::vec3 Advance(glm::vec3 position, float travel);
    void TurnToward(const glm::vec3& direction, float dt);

    Navigation* navigation_ = nullptr;
    // Reused from path to path so stepping never allocates.
    static constexpr size_t kUsualCorners = 32;
    std::vector<glm::vec3> corners_;
    size_t nextCorner_ = 0;
    PathStatus status_ = PathStatus::Complete;
    glm::vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
};

}  // namespace engine
