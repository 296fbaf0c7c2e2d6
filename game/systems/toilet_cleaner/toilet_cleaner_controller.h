#pragma once
// The hired toilet cleaner: a walking staff member that claims the first
// dirty stall no other cleaner has claimed and it can reach, walks to its door and runs the
// stall's cleaning on itself, then walks home. The claim is released when
// the cleaning ends or the cleaner gives the stall up (and reads empty once
// the cleaner is gone), so two cleaners never clean one stall.
#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/toilet_cleaner/toilet_cleaner_states.h"
#include "game/systems/worker/walking_staff.h"

namespace game {

class ToiletCleanerController : public WalkingStaff {
public:
    ToiletCleanerBaseState* currentState = nullptr;
    ToiletCleanerEmptyState EmptyState;
    ToiletCleanerGoingDirtyState WorkerGoingDirtyState;
    ToiletCleanerGoingBaseState WorkerGoingBaseState;
    // The claimed stall.
    engine::Ref<ToiletController> toiletController;

    // Exits the current state and enters `state`.
    void SwitchState(ToiletCleanerBaseState& state);
    // Claims the first dirty stall no other cleaner holds whose door it can
    // walk to; false when there is none (or no registry).
    bool ClaimDirtyStall();
    // The claimed stall is still dirty and still claimed by this cleaner.
    bool StillMine() const;
    // Runs the stall's cleaning here; it sends the cleaner home when done.
    void StartCleaning();
    void ReleaseClaim();
    // Stalls cleaned since start.
    int cleaned() const { return cleaned_; }

    std::string StaffStateName() const override { return currentState ? currentState->Name() : ""; }

    static void DeclareFields(engine::FieldTable<ToiletCleanerController>& f);

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    int cleaned_ = 0;
    bool begun_ = false;
};

}  // namespace game
