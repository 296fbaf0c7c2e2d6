#include "game/systems/maintenance_worker/worker_maintenance_standing_state.h"

#include "engine/core/engine.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceStandingState::EnterState(WorkerMaintenanceController& host)
{
    SetWalk(false);
    SetAgent(false);
    host.TurnHome();
}

// The counter runs on duty or not; only the poll needs the worker on duty.
void WorkerMaintenanceStandingState::Update(WorkerMaintenanceController& host)
{
    counter += engine::DeltaTime();
    if (counter <= kPollSeconds) return;
    counter = 0.0f;
    if (!host.isWorking) return;
    MaintenanceVehicleController* bay = host.FirstReachableBay();
    if (!bay) return;
    host.targetMarine.Reset(bay);
    host.SwitchState(host.WorkerMoveToVehicleState);
}

}  // namespace game
