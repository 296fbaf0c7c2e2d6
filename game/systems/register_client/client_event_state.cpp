/*
 * Draws one number on entry and uses it to pick the toilets, the taxi queue or the exit; later
 * frames do nothing here.
 */
#include "game/systems/register_client/client_event_state.h"

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/taxi/taxi_register_controller.h"
#include "game/systems/toilet/toilet_manager.h"

namespace game {

namespace {
// Draws run from 0 to 4; 2, 3 and 4 match no station and so lead to the exit.
constexpr int kChoices = 5;
constexpr int kTaxiChoice = 0;
constexpr int kToiletChoice = 1;

engine::Transform* ToiletDoor(RegisterClientController& client)
{
    ToiletManager* toilets = ToiletManager::instance.get();
    // The order matters: a target is requested only once the station exists, is live and reports
    // room. Null stands for no trip.
    return toilets && toilets->isLive() && toilets->CheckToilets() ? toilets->GetTarget(client) : nullptr;
}

engine::Transform* TaxiSlot(RegisterClientController& client)
{
    TaxiRegisterController* stand = TaxiRegisterController::instance.get();
    return stand && stand->isLive() && stand->IsTaxiAvailable() ? stand->GetTarget(client) : nullptr;
}
}  // namespace

void ClientEventState::EnterState(RegisterClientController& client)
{
    const int choice = client.engine().Get<engine::Random>().Range(0, kChoices);
    // False means no target was set, so the exit serves both the draws without a station and a
    // station that is closed or full.
    if (!TrySideTrip(client, choice)) client.SwitchState(client.ClientGoingOutState);
}

bool ClientEventState::TrySideTrip(RegisterClientController& client, int choice)
{
    engine::Transform* target = choice == kToiletChoice ? ToiletDoor(client)
                                : choice == kTaxiChoice ? TaxiSlot(client)
                                                        : nullptr;
    if (!target) return false;
    client.SetTarget(target, client.ClientMovingToTargetState);
    return true;
}

}  // namespace game
