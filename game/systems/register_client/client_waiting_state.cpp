/*
 * Ends the passenger's walk on entry and turns it to its target's rotation.
 */
#include "game/systems/register_client/client_waiting_state.h"

#include "engine/tweens/transform_tweens.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

void ClientWaitingState::EnterState(RegisterClientController& client)
{
    SetBool(ClientAnimation::Walk, false);
    SetAgentOn(false);
    // With no target, the passenger keeps the facing it arrived with.
    if (client.target) engine::RotateQuatTo(client.transform(), client.target->rotation(), kTurnSeconds);
}

}  // namespace game
