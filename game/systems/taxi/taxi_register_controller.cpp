/*
 * Runs the taxi desk's queue from the first seeded passenger to the boarding point. Passengers
 * join through GetTarget, and a service goes through AssignClientToRoom, which takes the earliest
 * arrival, charges it and moves the others up. The drive itself is a separate step: StartDeparture
 * runs the row's routine on this stand. Whatever changes the queue here also refreshes the count
 * text.
 */
#include "game/systems/taxi/taxi_register_controller.h"

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(TaxiRegisterController);

namespace {
const std::string kTaxiHappening = "event.taxiclient";
}

void TaxiRegisterController::DeclareFields(engine::FieldTable<TaxiRegisterController>& f)
{
    DeclareDeskFields(f, "interactionSquare");
    f("taxiGetInPos", &TaxiRegisterController::taxiGetInPos);
    f("clientCountText", &TaxiRegisterController::clientCountText);
    f("taxiMovementController", &TaxiRegisterController::taxiMovementController);
    f("spawnPos", &TaxiRegisterController::spawnPos);
    f("cameraTarget", &TaxiRegisterController::cameraTarget);
}

void TaxiRegisterController::DeclareMethods(engine::MethodTable<TaxiRegisterController>& m)
{
    m("BuyTaxi", &TaxiRegisterController::BuyTaxi);
}

std::string TaxiRegisterController::Validate() const
{
    if (!taxiGetInPos || !spawnPos) return "the taxi stand needs its boarding point (taxiGetInPos) and spawnPos";
    if (!taxiMovementController) return "the taxi stand needs its taxi row (taxiMovementController)";
    // CreateClient does nothing on a full queue, so with fewer slots some of the seeded passengers
    // would be lost.
    if (slotCount() < static_cast<size_t>(kSeedCount)) return "the taxi stand needs at least 4 queue slots for its seeded passengers";
    return ValidateDesk();
}

void TaxiRegisterController::Start()
{
    RefreshCount();
    _moneyManager.Reset(FindMoneyPile());
    transform().SetLocalScale(glm::vec3(0.0f));
    if (MoneyManager* pile = _moneyManager.get()) {
        // The scale has to be read before it is zeroed, because BuyTaxi grows the pile back to
        // this value.
        pileScale_ = pile->transform().localScale();
        pile->transform().SetLocalScale(glm::vec3(0.0f));
    }
    BuyTaxi();
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
}

// The seeds come at 0.35, 0.60, 0.85 and 1.10 seconds, the first just after the 0.3 second
// opening. Each further call would schedule four more.
void TaxiRegisterController::BuyTaxi()
{
    _isTaxiOpen = true;
    engine::ScaleTo(transform(), 1.0f, kOpenSeconds);
    if (MoneyManager* pile = _moneyManager.get()) engine::ScaleTo(pile->transform(), pileScale_, kOpenSeconds);
    for (int i = 0; i < kSeedCount; ++i)
        CallAfter(kFirstSeedSeconds + kSeedGapSeconds * static_cast<float>(i), [this] { CreateClient(); });
}

void TaxiRegisterController::CreateClient()
{
    ObjectPooling* pool = ObjectPooling::instance.get();
    // Tested when the timer fires, since others may have joined by then; a seed that finds no slot
    // or no pool is dropped and not tried again.
    if (IsQueueFull() || !pool) return;
    auto& idle = pool->clientList;
    // Idle entries whose passenger is gone are dropped on the way.
    while (!idle.empty()) {
        RegisterClientController* client = idle.front().get();
        // Taken off the idle list before it is sent, so the next seed cannot pick the same
        // passenger.
        idle.erase(idle.begin());
        if (!client) continue;
        // Away from the pool's parking point, leaving the pool keeps this place.
        if (spawnPos) client->transform().SetPosition(spawnPos->position());
        client->SetTarget(GetTarget(*client), client->ClientMovingToTargetState);
        return;
    }
}

engine::Transform* TaxiRegisterController::GetTarget(RegisterClientController& client)
{
    engine::Transform* slot = Join(client);
    RefreshCount();
    return slot;
}

bool TaxiRegisterController::AssignClientToRoom()
{
    if (waitingClients.empty()) return false;
    RegisterClientController* client = waitingClients.front().get();
    // An entry whose passenger is gone is removed and the call reports no service; the next call
    // tries the one behind it.
    if (!client) {
        waitingClients.erase(waitingClients.begin());
        return false;
    }
    // The passenger leaves the queue before the count is rewritten and the others move up, as both
    // must work from the queue without it.
    Dequeue(*client);
    PayFor(*client);
    RefreshCount();
    client->SetTarget(taxiGetInPos.get(), client->ClientGetInTaxiState);
    Events::HappenEvent.Raise(kTaxiHappening);
    CountServed();
    MoveQueueUp();
    return true;
}

void TaxiRegisterController::StartDeparture()
{
    if (TaxiMovementController* row = taxiMovementController.get()) StartRoutine(row->TaxiMovement());
}

int TaxiRegisterController::departures() const
{
    const TaxiMovementController* row = taxiMovementController.get();
    return row ? row->departures() : 0;
}

void TaxiRegisterController::RefreshCount()
{
    // Shows passengers over slots, such as 3/6.
    if (clientCountText) clientCountText->SetText(std::to_string(clients.size()) + "/" + std::to_string(slotCount()));
}

}  // namespace game
