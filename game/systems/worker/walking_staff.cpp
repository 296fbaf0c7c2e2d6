/*
 * Moves a staff member between its home pose and the places it is sent to. TakeHomePose must run
 * before StopWorker, which teleports to the recorded pose, and GoTo stores the destination that
 * StopWorker uses to plan the walk again.
 */
#include "game/systems/worker/walking_staff.h"

#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/spawn_reach.h"

namespace game {

void WalkingStaff::TakeHomePose()
{
    basePosition = transform().position();
    baseRotation = transform().eulerAngles();
    if (!agent) agent.Reset(GetComponent<engine::NavAgent>());
    animator_.Reset(GetComponentInChildren<engine::Animator>(true));
}

void WalkingStaff::StartWorker(engine::Animator*) { isWorking = true; }

void WalkingStaff::StopWorker()
{
    isWorking = false;
    engine::NavAgent* a = agent.get();
    // Read before the teleport, because it decides afterwards whether the walk is resumed.
    const bool walking = a && a->isLive() && a->hasPath();
    // A turn still running would overwrite the home rotation set below.
    engine::KillTweensOf(&transform());
    if (a) a->Warp(basePosition);
    else transform().SetPosition(basePosition);
    transform().SetEulerAngles(baseRotation);
    // The walk goes on from home, out of sight.
    if (walking && destination_) a->GoTo(*destination_);
}

void WalkingStaff::GoTo(const glm::vec3& destination)
{
    destination_ = destination;
    if (engine::NavAgent* a = agent.get()) {
        // The agent may have been switched off, so it is enabled before it gets its destination.
        a->SetEnabled(true);
        a->GoTo(destination);
    }
}

std::string WalkingStaff::ValidateReach(const engine::NavMesh& mesh) const
{
    return CheckReachedFromSpawn(mesh, transform().position(), "its home");
}

bool WalkingStaff::CanReach(const glm::vec3& destination) const
{
    const engine::NavAgent* a = agent.get();
    if (!a) return true;
    // Measured from the agent's own transform, which need not be the member's when content names
    // another object's agent.
    return engine().Get<engine::Navigation>().mesh().Reaches(a->transform().position(), destination);
}

void WalkingStaff::TurnTo(const glm::vec3& eulerDegrees, float seconds)
{
    engine::RotateTo(transform(), eulerDegrees, seconds);
}

}  // namespace game
