#include "game/systems/maintenance_worker/worker_maintenance_wait_state.h"

#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceWaitState::EnterState(WorkerMaintenanceController& host)
{
    SetWalk(false);
    SetAgent(false);
    if (const MaintenanceVehicleController* bay = host.targetMarine.get())
        host.TurnTo(bay->transform().eulerAngles(), kTurnSeconds);
}

void WorkerMaintenanceWaitState::Update(WorkerMaintenanceController& host)
{
    const MaintenanceVehicleController* bay = host.targetMarine.get();
    if (!bay || !bay->isLive()) host.SwitchState(host.WorkerMoveToWaitState);
}

}  // namespace game
