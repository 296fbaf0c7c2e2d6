#pragma once
// Walking to the target point (or, with no target, to the point the station
// set on the agent: a place in the waiting hall).
#include "game/systems/register_client/client_walking_state.h"

namespace game {

class ClientMovingToTargetState : public ClientWalkingState {
public:
    static constexpr float kArrivalSnapSeconds = 0.2f;

    void EnterState(RegisterClientController& client) override;
    // At a target point: snap onto it, announce the arrival, then wait. At a
    // hall place: start waiting with patience, announcing nothing.
    void Update(RegisterClientController& client) override;
    void ExitState(RegisterClientController&) override {}
    const char* Name() const override { return "ClientMovingToTargetState"; }
};

}  // namespace game
