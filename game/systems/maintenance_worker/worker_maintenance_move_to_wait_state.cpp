#include "game/systems/maintenance_worker/worker_maintenance_move_to_wait_state.h"

#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceMoveToWaitState::EnterState(WorkerMaintenanceController& host)
{
    SetWalking(true);
    SetAgentOn(true);
    // No way home: the worker stays where it stands rather than walk forever.
    if (!host.WalkTo(host.basePos)) Home(host);
}

void WorkerMaintenanceMoveToWaitState::Update(WorkerMaintenanceController& host)
{
    if (Arrived()) Home(host);
}

void WorkerMaintenanceMoveToWaitState::Home(WorkerMaintenanceController& host)
{
    host.MoneyPayment();
    host.SwitchState(host.WorkerStandingState);
}

}  // namespace game
