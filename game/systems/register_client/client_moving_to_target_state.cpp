/*
 * Walks the passenger to its target. On arrival it either hands over to the patience timer, when
 * there is no target, or slides the passenger into place, raises the arrival event and leaves it
 * waiting.
 */
#include "game/systems/register_client/client_moving_to_target_state.h"

#include "engine/tweens/transform_tweens.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/utilities/events.h"

namespace game {

void ClientMovingToTargetState::EnterState(RegisterClientController& client)
{
    SetAnimatorOn(true);
    SetAgentOn(true);
    if (client.target && agent) agent->GoTo(client.target->position());
    SetBool(ClientAnimation::Walk, true);
    SetBool(ClientAnimation::Sit, false);
    StartSettle(client);
}

void ClientMovingToTargetState::Update(RegisterClientController& client)
{
    if (!TakeArrival()) return;
    if (!client.target) {
        client.SwitchState(client.ClientWaitingWithTimerState);
        return;
    }
    const glm::vec3 spot = client.target->position();
    // Takes only x and z from the target and keeps the passenger's own height: at (1, 0, 2) with a
    // target at (1.1, 0.5, 2), it slides to (1.1, 0, 2).
    engine::MoveTo(client.transform(), {spot.x, client.transform().position().y, spot.z}, kArrivalSnapSeconds);
    // Handlers run before the switch below, so none may send the passenger on here.
    Events::ClientArrivedEvent.Raise(&client);
    client.SwitchState(client.WaitingState);
}

}  // namespace game
