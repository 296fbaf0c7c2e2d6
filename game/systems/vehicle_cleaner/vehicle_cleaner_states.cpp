/*
 * Holds the cleaner's behaviour for each state; transitions go through the host's SwitchState. The
 * usual round is standing, walking to the patch, cleaning and walking home, with a shortcut from
 * the way home back to a patch.
 */
#include "game/systems/vehicle_cleaner/vehicle_cleaner_states.h"

#include "engine/core/engine.h"
#include "game/systems/vehicle_cleaner/vehicle_cleaner_controller.h"

namespace game {

// ---- Standing at home ----

void VehicleCleanerStandingState::EnterState(VehicleCleanerController& host)
{
    SetWalk(false);
    SetAgent(false);
    host.TurnHome();
}

void VehicleCleanerStandingState::Update(VehicleCleanerController& host)
{
    if (!host.isWorking) return;
    counter += engine::DeltaTime();
    // The count must pass one second and then restarts from zero, dropping any excess.
    if (counter <= kPollSeconds) return;
    counter = 0.0f;
    if (host.Retarget()) host.SwitchState(host.VehicleCleanerMoveToMoveToShipState);
}

// ---- To the patch ----

void VehicleCleanerMoveToShipState::EnterState(VehicleCleanerController& host)
{
    SetWalk(true);
    if (const CleanBlendShapeController* patch = host.targetCleanArea.get()) host.GoTo(patch->transform().position());
}

// A patch out of reach counts as arrived and is given up, so nobody walks forever.
void VehicleCleanerMoveToShipState::Update(VehicleCleanerController& host)
{
    // A missing agent does not count as unreachable; the arrival check decides then.
    const bool unreachable = agent && agent->pathStatus() != engine::NavAgent::PathStatus::Complete;
    if (!unreachable && !ArrivedOnCompletePath()) return;
    // ClaimTarget stands last because it changes the list: an unreachable or off-duty cleaner must
    // leave the patch there for others.
    if (!unreachable && host.isWorking && host.ClaimTarget()) host.SwitchState(host.WaitState);
    else host.SwitchState(host.WorkerMoveToWaitState);
}

// ---- Cleaning ----

void VehicleCleanerWaitState::EnterState(VehicleCleanerController& host)
{
    SetWalk(false);
    SetAgent(false);
    // Must stay last: with no patch it switches to walking home at once, and the stops above would
    // then cancel that walk.
    host.StartCleaning();
}

// ---- Home ----

void VehicleCleanerMoveToWaitState::EnterState(VehicleCleanerController& host)
{
    SetWalk(true);
    host.GoTo(host.basePosition);
}

void VehicleCleanerMoveToWaitState::Update(VehicleCleanerController& host)
{
    // Checked before arrival, so new work wins even on the frame the cleaner gets home.
    if (host.isWorking && host.Retarget()) {
        host.SwitchState(host.VehicleCleanerMoveToMoveToShipState);
        return;
    }
    // Home is wherever the way home ends.
    if (AgentSettle::Arrived(agent.get())) host.SwitchState(host.WorkerStandingState);
}

}  // namespace game
