#pragma once
// At home, facing the home rotation, looking every second while on duty for
// a waiting bay it can walk to.
#include "game/systems/maintenance_worker/worker_maintenance_base_state.h"

namespace game {

class WorkerMaintenanceStandingState : public WorkerMaintenanceBaseState {
public:
    static constexpr float kPollSeconds = 1.0f;

    float counter = 0.0f;

    void EnterState(WorkerMaintenanceController& host) override;
    void Update(WorkerMaintenanceController& host) override;
    const char* Name() const override { return "WorkerMaintenanceStandingState"; }
};

}  // namespace game
