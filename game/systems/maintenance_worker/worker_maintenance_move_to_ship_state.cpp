#include "game/systems/maintenance_worker/worker_maintenance_move_to_ship_state.h"

#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceMoveToShipState::EnterState(WorkerMaintenanceController& host)
{
    SetWalk(true);
    const MaintenanceVehicleController* bay = host.targetMarine.get();
    if (bay) host.GoTo(bay->transform().position());
    if (!bay || !Reachable()) host.SwitchState(host.WorkerMoveToWaitState);
}

void WorkerMaintenanceMoveToShipState::Update(WorkerMaintenanceController& host)
{
    MaintenanceVehicleController* bay = host.targetMarine.get();
    if (!bay) {
        host.SwitchState(host.WorkerMoveToWaitState);
        return;
    }
    if (!ArrivedOnCompletePath()) return;
    if (!bay->IsWaiting()) {
        host.SwitchState(host.WorkerMoveToWaitState);
        return;
    }
    bay->WorkerStartedFilling(host);
    host.SwitchState(host.WaitState);
}

}  // namespace game
