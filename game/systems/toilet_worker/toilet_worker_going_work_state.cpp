/*
 * Makes two walks with a single arrival test: the first arrival starts the pick-up routine, the
 * second reports to the host and switches to walking back. isCollected tells the two apart.
 */
#include "game/systems/toilet_worker/toilet_worker_going_work_state.h"

#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/toilet_worker/toilet_worker_controller.h"

namespace game {

void ToiletWorkerGoingWorkState::EnterState(ToiletWorkerController& host)
{
    isStarted = false;
    isCollected = false;
    SetBool(ToiletWorkerAnimation::Walk, true);
    if (agent) agent->SetEnabled(true);
    StartSettle(host, isStarted);
}

void ToiletWorkerGoingWorkState::Update(ToiletWorkerController& host)
{
    if (!isStarted || !Arrived()) return;
    if (!isCollected) {
        // Cleared first, so later updates return early instead of starting a second pick-up while
        // this one waits.
        isStarted = false;
        host.StartRoutine(CleaningAnim(host));
        return;
    }
    SetBool(ToiletWorkerAnimation::Carrying, false);
    host.ArrivedAtStall();
    host.SwitchState(host.WorkerGoingBaseState);
}

engine::Routine ToiletWorkerGoingWorkState::CleaningAnim(ToiletWorkerController& host)
{
    SetBool(ToiletWorkerAnimation::Carrying, true);
    co_await engine::WaitSeconds(kPickUpSeconds);
    // A stall gone meanwhile leaves the destination at the base.
    const ToiletController* stall = host.dirtyToilets.get();
    if (agent && stall && stall->frontDoorPos) agent->GoTo(stall->frontDoorPos->position());
    // The flags rise only after this wait, so standing at the base is not taken for reaching the
    // stall.
    co_await engine::WaitSeconds(kSettleSeconds);
    isCollected = true;
    isStarted = true;
}

}  // namespace game
