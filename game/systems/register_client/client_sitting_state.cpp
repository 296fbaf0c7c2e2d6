/*
 * Stops the agent and changes the animation from walking to sitting, on entry only.
 */
#include "game/systems/register_client/client_sitting_state.h"

namespace game {

void ClientSittingState::EnterState(RegisterClientController&)
{
    SetAgentOn(false);
    SetBool(ClientAnimation::Walk, false);
    SetBool(ClientAnimation::Sit, true);
}

}  // namespace game
