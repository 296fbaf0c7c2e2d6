/*
 * Declares a state that acts only on entry; leaving it undoes nothing, so Sit stays set and the
 * agent off until other code changes them.
 */
#pragma once
// The seated pose.
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientSittingState : public ClientBaseState {
public:
    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController&) override {}
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientSittingState"; }
};

}  // namespace game
