/*
 * Runs the marine worker as a state machine: each frame goes to the current state, and a state
 * moves on by calling SwitchState on the worker. The target bay, the carried pay and the home
 * position live on the worker, which is how one state hands them to the next.
 */
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

#include <initializer_list>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"

namespace game {

REGISTER_COMPONENT(WorkerMaintenanceController);

void WorkerMaintenanceController::Start()
{
    TakeHomePose();
    // Every state gets its agent and animator before the first SwitchState, because EnterState
    // already uses them.
    for (WorkerMaintenanceBaseState* state : std::initializer_list<WorkerMaintenanceBaseState*>{
             &WorkerStandingState, &WorkerMoveToVehicleState, &WorkerMoveToWaitState, &WaitState})
        state->SetData(navAgent(), animator());
    SwitchState(WorkerStandingState);
}

void WorkerMaintenanceController::Update()
{
    if (currentState) currentState->Update(*this);
}

void WorkerMaintenanceController::SwitchState(WorkerMaintenanceBaseState& state)
{
    // Set before EnterState, which may switch again at once: a walk that cannot start goes on to
    // the way home. Assigning afterwards would overwrite the state the inner call chose.
    currentState = &state;
    stateStartedAt_ = engine::Time().time;
    state.EnterState(*this);
}

float WorkerMaintenanceController::stateSeconds() const
{
    // Subtracted in double and narrowed last, so late in a long session short times stay exact:
    // 36001.0 - 36000.25 gives 0.75.
    return static_cast<float>(engine::Time().time - stateStartedAt_);
}

MaintenanceVehicleController* WorkerMaintenanceController::FirstReachableBay() const
{
    const MaintenanceVehicleManager* manager = MaintenanceVehicleManager::instance.get();
    if (!manager) return nullptr;
    const auto* listed = FirstReachable(manager->maintenanceVehicleControllers,
                                        [](const engine::Ref<MaintenanceVehicleController>& bay) {
                                            // A bay that is gone yields no position instead of
                                            // being dereferenced.
                                            return bay ? std::optional(bay->transform().position()) : std::nullopt;
                                        });
    return listed ? listed->get() : nullptr;
}

void WorkerMaintenanceController::MoneyPayment()
{
    if (currentMoney == 0) return;
    if (MaintenanceVehicleManager* manager = MaintenanceVehicleManager::instance.get())
        manager->MoneyPayment(currentMoney, transform());
    // Cleared so that the next arrival home does not pay the same money again.
    currentMoney = 0;
}

}  // namespace game
