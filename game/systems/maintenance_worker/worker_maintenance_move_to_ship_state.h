#pragma once
// Walking to the target bay. A bay that no longer waits on arrival sends the
// worker home; one that still waits is oiled.
#include "game/systems/maintenance_worker/worker_maintenance_base_state.h"

namespace game {

class WorkerMaintenanceMoveToShipState : public WorkerMaintenanceBaseState {
public:
    void EnterState(WorkerMaintenanceController& host) override;
    void Update(WorkerMaintenanceController& host) override;
    const char* Name() const override { return "toVehicle"; }
};

}  // namespace game
