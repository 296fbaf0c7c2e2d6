#pragma once
// Idle at the base post, facing the base rotation, looking at the dirty
// list every `timer` seconds.
#include "game/systems/toilet_worker/toilet_worker_base_state.h"

namespace game {

class ToiletWorkerEmptyState : public ToiletWorkerBaseState {
public:
    static constexpr float kTurnSeconds = 0.3f;

    float timer = 0.2f;
    float baseTime = 0.2f;

    void SetData(engine::NavAgent* navAgent, engine::Animator* animator) override;
    void EnterState(ToiletWorkerController& host) override;
    void Update(ToiletWorkerController& host) override;
    void ExitState(ToiletWorkerController&) override {}
};

}  // namespace game
