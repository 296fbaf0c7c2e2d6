#pragma once
// What the walking states share: arrival is tested only after a 0.2 s
// settle that follows each new destination.
#include "game/systems/agent_settle.h"
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientWalkingState : public ClientBaseState {
public:
    static constexpr float kSettleSeconds = AgentSettle::kSeconds;

    bool isStarted = false;

protected:
    // Restarts the settle; a settle left over from an earlier visit is dropped.
    void StartSettle(RegisterClientController& client);
    // True once, at the first test after the settle that finds the agent
    // within its stopping distance.
    bool TakeArrival();

private:
    AgentSettle settle_;
};

}  // namespace game
