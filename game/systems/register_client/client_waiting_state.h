#pragma once
// Standing (or seated) still, turned to the target's facing.
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientWaitingState : public ClientBaseState {
public:
    static constexpr float kTurnSeconds = 0.2f;

    // "Sit" is left as it was: a passenger seated by its block stays seated.
    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController&) override {}
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientWaitingState"; }
};

}  // namespace game
