#pragma once
// The hired vehicle cleaner: a walking staff member that walks to the first
// listed dirt patch of the vehicle it can reach, claims it on arrival (takes
// it off the list) and runs the patch's worker cleaning on itself, then walks
// home. Patches the player is cleaning are left to the player.
#include "game/systems/vehicle/clean_blend_shape_controller.h"
#include "game/systems/vehicle_cleaner/vehicle_cleaner_states.h"
#include "game/systems/worker/walking_staff.h"

namespace game {

class VehicleCleanerController : public WalkingStaff {
public:
    VehicleCleanerBaseState* currentState = nullptr;
    VehicleCleanerStandingState WorkerStandingState;
    VehicleCleanerMoveToShipState VehicleCleanerMoveToMoveToShipState;
    VehicleCleanerMoveToWaitState WorkerMoveToWaitState;
    VehicleCleanerWaitState WaitState;
    engine::Ref<CleanBlendShapeController> targetCleanArea;

    void SwitchState(VehicleCleanerBaseState& state);
    // The first listed patch the player is not cleaning and the cleaner can
    // walk to, or null (also with no scene data).
    CleanBlendShapeController* FirstFreePatch() const;
    // Takes the first free patch as the target; false when there is none.
    bool Retarget();
    // Takes the target off the list, if it is still the first free patch; false otherwise.
    bool ClaimTarget();
    void StartCleaning();
    // Patches cleaned since start.
    int cleaned() const { return cleaned_; }

    std::string StaffStateName() const override { return currentState ? currentState->Name() : ""; }

    static void DeclareFields(engine::FieldTable<VehicleCleanerController>& f);

protected:
    void Start() override;
    void Update() override;

private:
    int cleaned_ = 0;
};

}  // namespace game
