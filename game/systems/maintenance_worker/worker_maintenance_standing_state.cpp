#include "game/systems/maintenance_worker/worker_maintenance_standing_state.h"

#include "engine/core/engine.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceStandingState::EnterState(WorkerMaintenanceController& host)
{
    SetWalking(false);
    SetAgentOn(false);
    engine::RotateTo(host.transform(), host.baseRot, kTurnSeconds);
}

// The counter runs on duty or not; only the poll needs the worker on duty.
void WorkerMaintenanceStandingState::Update(WorkerMaintenanceController& host)
{
    counter += engine::DeltaTime();
    if (counter <= kPollSeconds) return;
    counter = 0.0f;
    const MaintenanceVehicleManager* manager = MaintenanceVehicleManager::instance.get();
    if (!host.isWorking || !manager || !manager->IsAnyMarine()) return;
    host.targetMarine.Reset(manager->GetTarget());
    host.SwitchState(host.WorkerMoveToVehicleState);
}

}  // namespace game
