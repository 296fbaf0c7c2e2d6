#pragma once
// Parked in the pool: hidden, agent and animator off.
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientEmptyState : public ClientBaseState {
public:
    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController&) override {}
    // Taken into service: from the parking point it appears at the spawn
    // point; a taker that placed it elsewhere keeps that place.
    void ExitState(RegisterClientController& client) override;
    const char* Name() const override { return "ClientEmptyState"; }
};

}  // namespace game
