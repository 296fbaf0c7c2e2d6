#include "game/systems/agent_settle.h"

namespace game {

namespace {
// The agent stops within float error of its stopping distance.
constexpr float kArrivalSlack = 0.01f;

engine::Routine Settle(bool& flag)
{
    co_await engine::WaitSeconds(AgentSettle::kSeconds);
    flag = true;
}
}  // namespace

void AgentSettle::Start(engine::Component& host, bool& flag)
{
    flag = false;
    routine_.Stop();
    routine_ = host.StartRoutine(Settle(flag));
}

bool AgentSettle::Arrived(const engine::NavAgent* agent)
{
    return !agent || agent->distanceLeft() <= agent->stoppingDistance + kArrivalSlack;
}

}  // namespace game
