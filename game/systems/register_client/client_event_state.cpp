#include "game/systems/register_client/client_event_state.h"

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

namespace {
constexpr int kChoices = 5;
}

void ClientEventState::EnterState(RegisterClientController& client)
{
    const int choice = client.engine().Get<engine::Random>().Range(0, kChoices);
    if (!TrySideTrip(client, choice)) client.SwitchState(client.ClientGoingOutState);
}

// The toilets and the taxi stand are not in the hub yet: every try fails
// and the passenger leaves.
bool ClientEventState::TrySideTrip(RegisterClientController&, int) { return false; }

}  // namespace game
