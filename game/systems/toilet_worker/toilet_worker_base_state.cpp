/*
 * Passes the arrival test and the settle delay to AgentSettle, so all attendant states share one
 * rule.
 */
#include "game/systems/toilet_worker/toilet_worker_base_state.h"

#include "game/systems/toilet_worker/toilet_worker_controller.h"

namespace game {

bool ToiletWorkerBaseState::Arrived() const { return AgentSettle::Arrived(agent.get()); }

void ToiletWorkerBaseState::StartSettle(ToiletWorkerController& host, bool& flag) { settle_.Start(host, flag); }

}  // namespace game
