#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

#include <initializer_list>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"

namespace game {

REGISTER_COMPONENT(WorkerMaintenanceController);

void WorkerMaintenanceController::Start()
{
    TakeHomePose();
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
    currentState = &state;
    stateStartedAt_ = engine::Time().time;
    state.EnterState(*this);
}

float WorkerMaintenanceController::stateSeconds() const
{
    return static_cast<float>(engine::Time().time - stateStartedAt_);
}

void WorkerMaintenanceController::MoneyPayment()
{
    if (currentMoney == 0) return;
    if (MaintenanceVehicleManager* manager = MaintenanceVehicleManager::instance.get())
        manager->MoneyPayment(currentMoney, transform());
    currentMoney = 0;
}

}  // namespace game
