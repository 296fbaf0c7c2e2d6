#pragma once
// Walking to the taxi's boarding point, then shrinking into the taxi and
// going back to the pool.
#include "engine/routines/routine.h"
#include "game/systems/register_client/client_walking_state.h"

namespace game {

class ClientGetInTaxiState : public ClientWalkingState {
public:
    static constexpr float kBoardPauseSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.3f;

    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController& client) override;
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientGetInTaxiState"; }

private:
    engine::Routine GetInTaxi(RegisterClientController& client);
};

}  // namespace game
