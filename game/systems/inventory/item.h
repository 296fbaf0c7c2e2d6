#pragma once
// One inventory entry: a catalogue item and how many of it are held. Entries
// are shared, so a popup or a listener that still holds one after the list
// changed uses and removes that very entry, never another of the same item.
#include <memory>
#include <vector>

#include "game/utilities/shared_types.h"

namespace game {

struct Item;
using ItemList = std::vector<std::shared_ptr<Item>>;

struct Item {
    const ItemData* Data = nullptr;
    int Amount = 0;

    // Applies the item's effect and takes one unit; an entry left with none
    // leaves `items` (an entry that is not in the list stays out). False, with
    // nothing changed, for an item that cannot be used.
    bool Use(ItemList& items);
};

}  // namespace game
