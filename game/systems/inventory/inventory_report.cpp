// Report member "inventory": the held entries in inventory order, each with
// its item name and amount.
#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/inventory/inventory_controller.h"

namespace game {

namespace {

const InventoryController* FindInventory()
{
    for (const engine::Component* c : engine::Engine::Current().components())
        if (const auto* inventory = dynamic_cast<const InventoryController*>(c)) return inventory;
    return nullptr;
}

void WriteInventory(nlohmann::json& report)
{
    nlohmann::json entries = nlohmann::json::array();
    if (const InventoryController* inventory = FindInventory())
        for (const auto& entry : inventory->Items) entries.push_back({{"item", entry->Data->Name}, {"amount", entry->Amount}});
    report["inventory"] = entries;
}

const ReportSection section(&WriteInventory);

}  // namespace

}  // namespace game
