#pragma once
// Load checks of the rewards that reach the inventory (calendar days, quest
// definitions, star chests). A reward must name an item of the scene's
// catalogue, the game manager's allItems: the inventory drops a saved entry
// the catalogue lacks at the next start. A reward kept in the inventory must
// add a usable count: at least one unit, and where the count is the item's
// Value, a ticket pack's, the only item whose Value is granted as a count.
// Each check gives a load error naming `field`, or empty.
#include <string>
#include <string_view>

#include "game/utilities/shared_types.h"

namespace game {

// A reward used at once, or any reward before the kept-count checks.
std::string CheckRewardItem(const ItemData* item, std::string_view field);
// A reward kept in the inventory as `count` units.
std::string CheckKeptReward(const ItemData* item, int count, std::string_view field);
// A reward that goes into the inventory when `kept`, counted by the item's Value.
std::string CheckRewardByValue(const ItemData* item, bool kept, std::string_view field);

}  // namespace game
