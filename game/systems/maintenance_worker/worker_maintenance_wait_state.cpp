/*
 * Holds the worker still at the bay with its agent off. Update does nothing, so the state ends
 * only when other code switches the worker.
 */
#include "game/systems/maintenance_worker/worker_maintenance_wait_state.h"

#include "engine/tweens/transform_tweens.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

namespace game {

void WorkerMaintenanceWaitState::EnterState(WorkerMaintenanceController& host)
{
    SetWalking(false);
    SetAgentOn(false);
    // The worker takes on the bay's own rotation, so the way the bay is turned decides where the
    // worker looks.
    if (const MaintenanceVehicleController* bay = host.targetMarine.get())
        engine::RotateTo(host.transform(), bay->transform().eulerAngles(), kTurnSeconds);
}

}  // namespace game
