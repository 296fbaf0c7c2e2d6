#pragma once
// One state of the marine worker.
#include "game/systems/worker/walker_state.h"

namespace game {

class WorkerMaintenanceController;

class WorkerMaintenanceBaseState : public WalkerState<WorkerMaintenanceController> {
protected:
    // The walk just planned reaches its target: without that the worker
    // would never arrive.
    bool Reachable() const { return agent && agent->pathStatus() == engine::NavAgent::PathStatus::Complete; }
};

}  // namespace game
