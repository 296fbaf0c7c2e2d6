/*
 * Arrival test for the walking states: without an agent it is false, and a partial path does not
 * count.
 */
#include "game/systems/maintenance_worker/worker_maintenance_base_state.h"

#include "game/systems/agent_settle.h"

namespace game {

bool WorkerMaintenanceBaseState::Arrived() const
{
    return agent && AgentSettle::Arrived(agent.get()) && agent->pathStatus() == engine::NavAgent::PathStatus::Complete;
}

}  // namespace game
