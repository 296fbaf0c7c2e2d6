#pragma once
// inventory.json: the entries in inventory order, each an item name and an
// amount, rewritten whole after every change.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/systems/inventory/item.h"

namespace game {

struct SerializableItem {
    std::string ItemName;
    int Amount = 0;
};

struct SerializableInventory {
    std::vector<SerializableItem> Items;
};

// Damaged entries are read leniently: a missing list is empty, an entry
// without a text name names no item, a missing or unusable amount (not a
// whole number) is 0, and one below 0 or past the int range is clamped into
// it with a message naming the entry.
void from_json(const nlohmann::json& j, SerializableInventory& inventory);
void to_json(nlohmann::ordered_json& j, const SerializableInventory& inventory);

class InventorySaveLoad {
public:
    static constexpr const char* kFileName = "inventory.json";

    static std::string SavePath();
    // Names are matched exactly against the catalogue, first match; unknown
    // ones are dropped. A file that cannot be read gives an empty inventory
    // and is kept beside as a bad copy.
    static ItemList LoadInventory(const std::vector<const ItemData*>& catalogue);
    static void SaveInventory(const ItemList& items);
};

}  // namespace game
