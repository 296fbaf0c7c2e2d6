#include "game/systems/toilet_worker/toilet_worker_base_state.h"

#include "game/systems/toilet_worker/toilet_worker_controller.h"

namespace game {

namespace {
// The agent stops within float error of its stopping distance.
constexpr float kArrivalSlack = 0.01f;

engine::Routine Settle(bool& flag)
{
    co_await engine::WaitSeconds(ToiletWorkerBaseState::kSettleSeconds);
    flag = true;
}
}  // namespace

bool ToiletWorkerBaseState::Arrived() const
{
    return !agent || agent->distanceLeft() <= agent->stoppingDistance + kArrivalSlack;
}

void ToiletWorkerBaseState::StartSettle(ToiletWorkerController& host, bool& flag)
{
    flag = false;
    settle_.Stop();
    settle_ = host.StartRoutine(Settle(flag));
}

}  // namespace game
