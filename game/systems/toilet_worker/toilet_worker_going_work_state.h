#pragma once
// Carrying to the claimed stall: it first finishes the walk it is on (to the
// base), picks up there, then walks to the stall's door.
#include "game/systems/toilet_worker/toilet_worker_base_state.h"

namespace game {

class ToiletWorkerGoingWorkState : public ToiletWorkerBaseState {
public:
    static constexpr float kPickUpSeconds = 0.3f;

    // Arrival may be tested.
    bool isStarted = false;
    // Picked up at the base and on the way to the stall.
    bool isCollected = false;

    void EnterState(ToiletWorkerController& host) override;
    void Update(ToiletWorkerController& host) override;
    void ExitState(ToiletWorkerController&) override {}

private:
    engine::Routine CleaningAnim(ToiletWorkerController& host);
};

}  // namespace game
