#pragma once
// The toilet cleaner's states: idle at home, walking to a stall it has
// claimed (and cleaning it there), walking home.
#include "game/systems/toilet_cleaner/toilet_cleaner_base_state.h"

namespace game {

// At home, facing the home rotation; on duty it looks for a dirty stall every `timer` seconds.
class ToiletCleanerEmptyState : public ToiletCleanerBaseState {
public:
    float timer = 0.2f;
    float baseTime = 0.2f;

    void SetData(engine::NavAgent* navAgent, engine::Animator* animator) override;
    void EnterState(ToiletCleanerController& host) override;
    void Update(ToiletCleanerController& host) override;
    const char* Name() const override { return "ToiletCleanerEmptyState"; }
};

// To the claimed stall's door; on arrival it cleans the stall if it is still
// dirty and still its own, and stays until the cleaning sends it home.
class ToiletCleanerGoingDirtyState : public ToiletCleanerBaseState {
public:
    static constexpr float kTurnSeconds = 0.2f;

    bool isStarted = false;

    void EnterState(ToiletCleanerController& host) override;
    void Update(ToiletCleanerController& host) override;
    const char* Name() const override { return "ToiletCleanerGoingDirtyState"; }
};

// Home; every `timer` seconds it turns back for a stall that is dirty meanwhile.
class ToiletCleanerGoingBaseState : public ToiletCleanerBaseState {
public:
    bool isStarted = false;
    float timer = 0.2f;
    float baseTime = 0.2f;

    void SetData(engine::NavAgent* navAgent, engine::Animator* animator) override;
    void EnterState(ToiletCleanerController& host) override;
    void Update(ToiletCleanerController& host) override;
    const char* Name() const override { return "ToiletCleanerGoingBaseState"; }
};

}  // namespace game
