#pragma once
// Walking to the exit, then back to the pool.
#include "game/systems/register_client/client_walking_state.h"

namespace game {

class ClientGoingOutState : public ClientWalkingState {
public:
    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController& client) override;
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientGoingOutState"; }
};

}  // namespace game
