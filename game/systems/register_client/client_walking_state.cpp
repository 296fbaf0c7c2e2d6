#include "game/systems/register_client/client_walking_state.h"

#include "game/systems/register_client/register_client_controller.h"

namespace game {

namespace {
// The agent stops within float error of its stopping distance.
constexpr float kArrivalSlack = 0.01f;

engine::Routine Settle(bool& isStarted)
{
    co_await engine::WaitSeconds(ClientWalkingState::kSettleSeconds);
    isStarted = true;
}
}  // namespace

void ClientWalkingState::StartSettle(RegisterClientController& client)
{
    isStarted = false;
    settle_.Stop();
    settle_ = client.StartRoutine(Settle(isStarted));
}

bool ClientWalkingState::TakeArrival()
{
    if (!isStarted || !agent) return false;
    if (agent->distanceLeft() > agent->stoppingDistance + kArrivalSlack) return false;
    isStarted = false;
    return true;
}

}  // namespace game
