#include "game/systems/inventory/inventory_save_load.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/json_file.h"
#include "game/utilities/stored_values.h"

namespace game {

namespace {

void Log(const std::string& line) { engine::Engine::Current().Get<engine::Device>().Log(line); }

// A whole amount below 0 or past the int range is clamped; a fraction or
// anything else is unusable.
SerializableItem ReadEntry(const nlohmann::json& j, size_t index)
{
    SerializableItem entry;
    if (!j.is_object()) return entry;
    if (const auto name = j.find("ItemName"); name != j.end() && name->is_string()) entry.ItemName = *name;
    if (const auto amount = j.find("Amount"); amount != j.end() && amount->is_number_integer())
        entry.Amount = LoadSavedInt(*amount, InventorySaveLoad::kFileName,
                                    "Items[" + std::to_string(index) + "].Amount", 0, INT_MAX);
    return entry;
}

const ItemData* FindInCatalogue(const std::vector<const ItemData*>& catalogue, const std::string& name)
{
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&name](const ItemData* data) { return data && data->Name == name; });
    return it == catalogue.end() ? nullptr : *it;
}

}  // namespace

void from_json(const nlohmann::json& j, SerializableInventory& inventory)
{
    nlohmann::json items = nlohmann::json::array();
    engine::ReadMember(j, "Items", items);
    if (!items.is_array()) engine::json_file_detail::ThrowWrongType(items, "'Items' must be a list");
    inventory.Items.clear();
    for (size_t i = 0; i < items.size(); ++i) inventory.Items.push_back(ReadEntry(items[i], i));
}

void to_json(nlohmann::ordered_json& j, const SerializableInventory& inventory)
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const SerializableItem& entry : inventory.Items)
        items.push_back({{"ItemName", entry.ItemName}, {"Amount", entry.Amount}});
    j = {{"Items", std::move(items)}};
}

std::string InventorySaveLoad::SavePath()
{
    return (engine::Engine::Current().options().dataDir / kFileName).string();
}

ItemList InventorySaveLoad::LoadInventory(const std::vector<const ItemData*>& catalogue)
{
    SerializableInventory saved;
    auto& files = engine::Engine::Current().Get<engine::DataFiles>();
    const engine::LoadStatus status = engine::LoadJson(files, kFileName, saved);
    if (status == engine::LoadStatus::Missing) Log("No save file found. Returning an empty inventory.");
    ItemList items;
    for (const SerializableItem& entry : saved.Items) {
        const ItemData* data = FindInCatalogue(catalogue, entry.ItemName);
        if (!data) {
            Log("ItemData for " + entry.ItemName + " not found in the game!");
            continue;
        }
        items.push_back(std::make_shared<Item>(Item{data, entry.Amount}));
    }
    if (status == engine::LoadStatus::Loaded) Log("Inventory loaded from save file.");
    return items;
}

void InventorySaveLoad::SaveInventory(const ItemList& items)
{
    SerializableInventory saved;
    for (const auto& entry : items) saved.Items.push_back({entry->Data->Name, entry->Amount});
    if (engine::SaveJsonInOrder(engine::Engine::Current().Get<engine::DataFiles>(), kFileName, saved))
        Log("Inventory saved to " + SavePath());
}

}  // namespace game
