/*
 * Takes the worker to its target bay and hands it over to the bay's filling routine. Every way the
 * trip can fail, with the bay gone, no path to it or no more waiting there, leads to the walk
 * home.
 */
#include "game/systems/maintenance_worker/worker_maintenance_move_to_ship_state.h"

#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceMoveToShipState::EnterState(WorkerMaintenanceController& host)
{
    SetWalking(true);
    SetAgentOn(true);
    const MaintenanceVehicleController* bay = host.targetMarine.get();
    // This can leave the state within its own EnterState, so nothing may follow it here.
    if (!bay || !host.WalkTo(bay->transform().position())) host.SwitchState(host.WorkerMoveToWaitState);
}

void WorkerMaintenanceMoveToShipState::Update(WorkerMaintenanceController& host)
{
    MaintenanceVehicleController* bay = host.targetMarine.get();
    // Checked each frame, since the bay can disappear during the walk.
    if (!bay) {
        host.SwitchState(host.WorkerMoveToWaitState);
        return;
    }
    if (!Arrived()) return;
    if (!bay->IsWaiting()) {
        host.SwitchState(host.WorkerMoveToWaitState);
        return;
    }
    bay->WorkerStartedFilling(host);
    host.SwitchState(host.WaitState);
}

}  // namespace game
