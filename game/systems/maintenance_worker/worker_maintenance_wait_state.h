#pragma once
// At the bay, facing it, while the bay's own routine oils the vehicle; the
// bay pays the worker and sends it home.
#include "game/systems/maintenance_worker/worker_maintenance_base_state.h"

namespace game {

class WorkerMaintenanceWaitState : public WorkerMaintenanceBaseState {
public:
    static constexpr float kTurnSeconds = 0.3f;

    void EnterState(WorkerMaintenanceController& host) override;
    void Update(WorkerMaintenanceController&) override {}
    const char* Name() const override { return "working"; }
};

}  // namespace game
