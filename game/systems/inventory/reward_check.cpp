/*
 * Looks for rewards the inventory could not keep or use and words the load error for them. The two
 * checks for kept rewards run CheckRewardItem first, so a catalogue problem is reported ahead of a
 * bad count. An empty string means that nothing was found.
 */
#include "game/systems/inventory/reward_check.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/managers/game_manager.h"

namespace game {

namespace {

// The game manager of the scene being built, or the one kept from before;
// none where a scene has no catalogue (the inventory then knows every item).
const GameManager* CatalogueHolder()
{
    if (GameManager::Instance) return GameManager::Instance.get();
    if (!engine::Engine::HasCurrent()) return nullptr;
    // Before an Instance is set, the engine's components are searched instead, passing over a
    // manager already marked for destruction.
    for (engine::Component* c : engine::Engine::Current().components())
        if (const auto* manager = dynamic_cast<const GameManager*>(c); manager && !manager->object().destroyPending())
            return manager;
    return nullptr;
}

std::string Named(const ItemData& item) { return "\"" + item.Name + "\""; }

}  // namespace

std::string CheckRewardItem(const ItemData* item, std::string_view field)
{
    const GameManager* holder = CatalogueHolder();
    // A reward without an item passes here, as does any item when there is no catalogue to compare
    // with.
    if (!item || !holder) return {};
    const auto& catalogue = holder->allItems;
    // Compared by address: a separate ItemData with the same name does not count as listed.
    if (std::find(catalogue.begin(), catalogue.end(), item) != catalogue.end()) return {};
    return std::string(field) + ": " + Named(*item) +
           " is not in the game manager's allItems, so the inventory would drop it at the next start";
}

std::string CheckKeptReward(const ItemData* item, int count, std::string_view field)
{
    if (std::string problem = CheckRewardItem(item, field); !problem.empty()) return problem;
    if (!item || count >= 1) return {};
    return std::string(field) + ": keeps " + std::to_string(count) + " of " + Named(*item) +
           " in the inventory, an entry that cannot be used; a kept reward needs at least 1";
}

std::string CheckRewardByValue(const ItemData* item, bool kept, std::string_view field)
{
    if (std::string problem = CheckRewardItem(item, field); !problem.empty()) return problem;
    if (!item || !kept) return {};
    // A ticket pack with Value 5 passes, one with Value 0 fails, and a money item with Value 100
    // fails whatever its Value.
    if (item->UseType == ItemUseType::AddTickets && item->Value >= 1) return {};
    return std::string(field) + ": kept in the inventory, " + Named(*item) + " would add its Value (" +
           std::to_string(item->Value) + ") as a count of entries; only a ticket pack is kept that way, so use it at "
           "once (isInventoryItem false)";
}

}  // namespace game
