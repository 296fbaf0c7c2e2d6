#pragma once
// The choice after the vehicle ride: a fifth try the toilets, a fifth a taxi,
// the rest leave; a try that finds no room leaves too.
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientEventState : public ClientBaseState {
public:
    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController&) override {}
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientEventState"; }

private:
    // Sends the passenger to a free toilet stall (choice 1) or the taxi
    // queue (choice 0) when that station is open and has room.
    bool TrySideTrip(RegisterClientController& client, int choice);
};

}  // namespace game
