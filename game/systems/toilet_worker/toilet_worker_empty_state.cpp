/*
 * Idles at the base post, turning back to the starting rotation, and asks the host for a dirty
 * stall whenever its countdown ends.
 */
#include "game/systems/toilet_worker/toilet_worker_empty_state.h"

#include "engine/core/engine.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/toilet_worker/toilet_worker_controller.h"

namespace game {

void ToiletWorkerEmptyState::SetData(engine::NavAgent* navAgent, engine::Animator* animator)
{
    ToiletWorkerBaseState::SetData(navAgent, animator);
    baseTime = timer;
}

void ToiletWorkerEmptyState::EnterState(ToiletWorkerController& host)
{
    timer = baseTime;
    SetBool(ToiletWorkerAnimation::Walk, false);
    engine::RotateTo(host.transform(), host.baseRotation, kTurnSeconds);
}

void ToiletWorkerEmptyState::Update(ToiletWorkerController& host)
{
    timer -= engine::DeltaTime();
    if (timer > 0.0f) return;
    // Reloaded before the attempt, so a failed claim waits a full interval instead of retrying
    // every frame.
    timer = baseTime;
    if (host.TryClaim()) host.SwitchState(host.WorkerGoingWorkState);
}

}  // namespace game
