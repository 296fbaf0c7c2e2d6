/*
 * Starts the settle and turns the agent's arrival into a one-time signal for the walking states.
 */
#include "game/systems/register_client/client_walking_state.h"

#include "game/systems/register_client/register_client_controller.h"

namespace game {

void ClientWalkingState::StartSettle(RegisterClientController& client) { settle_.Start(client, isStarted); }

bool ClientWalkingState::TakeArrival()
{
    if (!isStarted || !agent || !AgentSettle::Arrived(agent.get())) return false;
    // Without this reset, an agent standing at its goal would report an arrival on every call.
    isStarted = false;
    return true;
}

}  // namespace game
