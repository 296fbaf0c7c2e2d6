/*
 * Spends one unit of an inventory entry. Item::Use checks that the entry is usable, ApplyEffect
 * turns its UseType into a log line or an event for other systems, and then the unit is taken and
 * an emptied entry leaves the list.
 */
#include "game/systems/inventory/item.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "game/purchase_animation_controller.h"
#include "game/utilities/events.h"

namespace game {

namespace {

constexpr int kMoneyIconsPerUse = 5;
const char* const kHoverboardReward = "rewarded.titleHoverboard";

void Log(const std::string& line) { engine::Engine::Current().Get<engine::Device>().Log(line); }

// Applies the effect of one unit; false when the item has no use.
bool ApplyEffect(const ItemData& data)
{
    switch (data.UseType) {
    case ItemUseType::AddMoney:
        Log(std::to_string(data.Value) + " para eklendi!");
        Events::AddCollectibleEvent.Raise(CollectibleType::Money, data.Value);
        // The money itself goes out with the event above; the flying icons are an extra that a
        // scene without the animation controller goes without.
        if (PurchaseAnimationController::instance)
            PurchaseAnimationController::instance->PurchaseAnimationMoney(kMoneyIconsPerUse);
        return true;
    case ItemUseType::AddTickets:
        Log(std::to_string(data.Value) + " taş eklendi!");
        Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, data.Value);
        return true;
    case ItemUseType::UseTicket: Log("Bilet kullanıldı!"); return true;
    case ItemUseType::Other: Log(data.Name + " için özel kullanım davranışı tanımlanabilir."); return true;
    case ItemUseType::Hoverboard3Min: Events::RewardClaimedEvent.Raise(kHoverboardReward); return true;
    // Leaves the switch for the log line below and returns false, so Use takes no unit.
    case ItemUseType::None: break;
    }
    Log(data.Name + " için kullanım davranışı tanımlı değil.");
    return false;
}

}  // namespace

bool Item::Use(ItemList& items)
{
    if (!Data) return false;
    if (!Data->IsConsumable || Amount <= 0) {
        Log(Data->Name + " kullanılamaz.");
        return false;
    }
    // The effect comes before the count: an item without a use keeps its Amount. With Amount 1, a
    // use that works leaves 0 and the entry is erased.
    if (!ApplyEffect(*Data)) return false;
    --Amount;
    Log(Data->Name + " kullanıldı. Kalan miktar: " + std::to_string(Amount));
    // Last: the list may hold the only reference to this entry.
    if (Amount <= 0) std::erase_if(items, [this](const std::shared_ptr<Item>& entry) { return entry.get() == this; });
    return true;
}

}  // namespace game
