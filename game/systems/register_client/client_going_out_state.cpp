/*
 * Sends the passenger to the exit point and, once it arrives, switches it to EmptyState.
 */
#include "game/systems/register_client/client_going_out_state.h"

#include "game/managers/data_manager.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

void ClientGoingOutState::EnterState(RegisterClientController& client)
{
    SetBool(ClientAnimation::Walk, true);
    SetBool(ClientAnimation::Sit, false);
    // The waiting and sitting states leave the agent off, so it is turned on before it gets a
    // destination.
    SetAgentOn(true);
    const DataManager* data = DataManager::instance.get();
    if (data && data->clientOutPos && agent) agent->GoTo(data->clientOutPos->position());
    StartSettle(client);
}

void ClientGoingOutState::Update(RegisterClientController& client)
{
    if (TakeArrival()) client.SwitchState(client.EmptyState);
}

}  // namespace game
