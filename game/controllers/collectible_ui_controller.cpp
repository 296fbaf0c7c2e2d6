/*
 * Keeps two balances in step across memory, preferences and counter text. Wake loads each balance
 * from its key, or seeds the key on a first run. After that AddCollectible, called by the collect
 * event while the component is enabled, picks a balance, and Apply adds to it, stores it and shows
 * it. The availability checks only read, so a spender has to raise the negative amount itself.
 */
#include "game/controllers/collectible_ui_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/utilities/events.h"
#include "game/utilities/saturating_add.h"
#include "game/vibration.h"

namespace game {

REGISTER_COMPONENT(CollectibleUIController);

namespace {

// Goes through the current engine because UnlimitedTickets is static and has no component to ask.
engine::Prefs& Store() { return engine::Engine::Current().Get<engine::Prefs>(); }

void Show(const CollectibleAttributes& record, const std::string& text)
{
    // The counter is optional; a balance without one is still kept and stored.
    if (record.countText) record.countText->SetText(text);
}

}  // namespace

void CollectibleAttributes::DeclareFields(engine::FieldTable<CollectibleAttributes>& f)
{
    f("collectibleCount", &CollectibleAttributes::collectibleCount);
    f("countText", &CollectibleAttributes::countText);
    f("attributeData", &CollectibleAttributes::attributeData);
}

void CollectibleUIController::DeclareFields(engine::FieldTable<CollectibleUIController>& f)
{
    f("moneyCollectible", &CollectibleUIController::moneyCollectible);
    f("ticketCollectible", &CollectibleUIController::ticketCollectible);
}

std::string CollectibleUIController::Validate() const
{
    if (moneyCollectible.attributeData.empty() || ticketCollectible.attributeData.empty())
        return "both balances need a preference key (attributeData)";
    // With one shared key, each balance would overwrite the other's stored amount.
    if (moneyCollectible.attributeData == ticketCollectible.attributeData)
        return "the money and ticket keys must differ";
    return {};
}

void CollectibleUIController::Wake()
{
    if (!instance) instance.Reset(this);
    Restore(moneyCollectible);
    Restore(ticketCollectible);
}

void CollectibleUIController::OnEnabled() { Events::AddCollectibleEvent.Add(this, &CollectibleUIController::AddCollectible); }

void CollectibleUIController::OnDisabled()
{
    Events::AddCollectibleEvent.Remove(this, &CollectibleUIController::AddCollectible);
}

void CollectibleUIController::Restore(CollectibleAttributes& record)
{
    engine::Prefs& prefs = Store();
    // A first run stores its starting balance at once, so quitting before the
    // first change does not lose it.
    if (prefs.HasKey(record.attributeData)) record.collectibleCount = prefs.GetInt(record.attributeData);
    else prefs.SetInt(record.attributeData, record.collectibleCount);
    Show(record, std::to_string(record.collectibleCount));
}

void CollectibleUIController::AddCollectible(CollectibleType collectibleType, int value)
{
    Vibration::Vibrate(0);
    if (!CountsAsMoney(collectibleType)) {
        // While tickets are unlimited, gains are dropped as well as costs, so the stored balance
        // is unchanged when the key goes away.
        if (!UnlimitedTickets()) Apply(ticketCollectible, value);
        return;
    }
    Apply(moneyCollectible, value);
}

// Memory changes first, and both the store and the counter are fed from it. A balance of 30 with a
// value of -50 is stored as -20 and shown as 0; a later gain of 25 then brings it to 5, not 25.
void CollectibleUIController::Apply(CollectibleAttributes& record, int value)
{
    record.collectibleCount = SaturatingAdd(record.collectibleCount, value);
    Store().SetInt(record.attributeData, record.collectibleCount);
    // The stored balance may go negative; the counter never shows it.
    Show(record, record.collectibleCount < 0 ? "0" : std::to_string(record.collectibleCount));
}

// A balance equal to the need is enough. Once the balance is negative, even a need of 0 fails.
bool CollectibleUIController::CheckMoneyAvailable(int needAmount) const
{
    return moneyCollectible.collectibleCount >= needAmount;
}

bool CollectibleUIController::CheckTicketAvailable(int needAmount) const
{
    return UnlimitedTickets() || ticketCollectible.collectibleCount >= needAmount;
}

bool CollectibleUIController::UnlimitedTickets() { return Store().HasKey(kUnlimitedTicketKey); }

}  // namespace game
