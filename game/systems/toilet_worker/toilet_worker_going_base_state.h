#pragma once
// Walking back to the base post; a stall that turns dirty meanwhile is
// claimed at once.
#include "game/systems/toilet_worker/toilet_worker_base_state.h"

namespace game {

class ToiletWorkerGoingBaseState : public ToiletWorkerBaseState {
public:
    // Arrival may be tested.
    bool isStarted = false;

    void EnterState(ToiletWorkerController& host) override;
    void Update(ToiletWorkerController& host) override;
    void ExitState(ToiletWorkerController&) override {}
};

}  // namespace game
