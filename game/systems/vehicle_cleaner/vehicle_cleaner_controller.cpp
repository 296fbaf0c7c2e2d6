/*
 * Runs the cleaner as a state machine whose states are members of the controller and call back
 * into it. The standing and homeward states use Retarget to pick a patch, the walking state uses
 * ClaimTarget on arrival, and the cleaning state uses StartCleaning. DataManager's
 * currentDirtMeshes is the shared list they work from.
 */
#include "game/systems/vehicle_cleaner/vehicle_cleaner_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/managers/data_manager.h"

namespace game {

REGISTER_COMPONENT(VehicleCleanerController);

void VehicleCleanerController::DeclareFields(engine::FieldTable<VehicleCleanerController>& f)
{
    DeclareWalkerFields(f);
}

void VehicleCleanerController::Start()
{
    TakeHomePose();
    // Every state gets its agent and animator before the first switch, because entering a state
    // already uses them.
    for (VehicleCleanerBaseState* state : std::initializer_list<VehicleCleanerBaseState*>{
             &WorkerStandingState, &VehicleCleanerMoveToMoveToShipState, &WorkerMoveToWaitState, &WaitState})
        state->SetData(navAgent(), animator());
    SwitchState(WorkerStandingState);
}

void VehicleCleanerController::Update()
{
    if (currentState) currentState->Update(*this);
}

void VehicleCleanerController::SwitchState(VehicleCleanerBaseState& state)
{
    // Assigned before EnterState because entering can switch again: cleaning with no patch goes
    // straight home, and that inner switch must be the one that lasts.
    currentState = &state;
    state.EnterState(*this);
}

// The scene data is looked up each time: it may be gone.
CleanBlendShapeController* VehicleCleanerController::FirstFreePatch() const
{
    const DataManager* data = DataManager::instance.get();
    if (!data) return nullptr;
    const auto* listed =
        FirstReachable(data->currentDirtMeshes, [](const engine::Ref<CleanBlendShapeController>& patch) {
            const bool free = patch && !patch->playerRoutineRunning();
            return free ? std::optional(patch->transform().position()) : std::nullopt;
        });
    return listed ? listed->get() : nullptr;
}

bool VehicleCleanerController::Retarget()
{
    CleanBlendShapeController* patch = FirstFreePatch();
    targetCleanArea.Reset(patch);
    return patch != nullptr;
}

bool VehicleCleanerController::ClaimTarget()
{
    CleanBlendShapeController* patch = targetCleanArea.get();
    DataManager* data = DataManager::instance.get();
    // Looks again on arrival, since the list may have changed during the walk. With A and B listed
    // and B the target, A becoming free makes this false.
    if (!patch || !data || FirstFreePatch() != patch) return false;
    auto& list = data->currentDirtMeshes;
    // The search cannot miss, as FirstFreePatch has just found this patch in the list; erasing at
    // end() would be undefined.
    list.erase(std::find_if(list.begin(), list.end(), [patch](const auto& p) { return p.get() == patch; }));
    return true;
}

void VehicleCleanerController::StartCleaning()
{
    CleanBlendShapeController* patch = targetCleanArea.get();
    if (!patch) {
        SwitchState(WorkerMoveToWaitState);
        return;
    }
    // Counted when the work begins, not when the patch's routine calls back.
    ++cleaned_;
    StartRoutine(patch->WorkerStartedWorking([self = engine::Ref<VehicleCleanerController>(this)] {
        if (self) self->SwitchState(self->WorkerMoveToWaitState);
    }));
}

}  // namespace game
