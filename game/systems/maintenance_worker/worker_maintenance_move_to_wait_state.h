#pragma once
// Walking home; on arrival the carried pay goes to the maintenance pile.
#include "game/systems/maintenance_worker/worker_maintenance_base_state.h"

namespace game {

class WorkerMaintenanceMoveToWaitState : public WorkerMaintenanceBaseState {
public:
    void EnterState(WorkerMaintenanceController& host) override;
    void Update(WorkerMaintenanceController& host) override;
    const char* Name() const override { return "toHome"; }

private:
    void Home(WorkerMaintenanceController& host);
};

}  // namespace game
