/*
 * Sends the worker walking to the base post and tries to claim a stall on each update before
 * testing arrival, which counts only once isStarted, cleared on entry, is true again.
 */
#include "game/systems/toilet_worker/toilet_worker_going_base_state.h"

#include "game/systems/toilet_worker/toilet_worker_controller.h"

namespace game {

void ToiletWorkerGoingBaseState::EnterState(ToiletWorkerController& host)
{
    isStarted = false;
    SetBool(ToiletWorkerAnimation::Walk, true);
    if (agent) agent->GoTo(host.basePosition);
    StartSettle(host, isStarted);
}

void ToiletWorkerGoingBaseState::Update(ToiletWorkerController& host)
{
    if (host.TryClaim()) {
        host.SwitchState(host.WorkerGoingWorkState);
        return;
    }
    if (isStarted && Arrived()) host.SwitchState(host.EmptyState);
}

}  // namespace game
