// Report member "upgrades": the level bought of each upgrade, by its name.
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/report/report.h"
#include "game/utilities/shared_types.h"

namespace game {

namespace {

void WriteUpgrades(nlohmann::json& report)
{
    auto& prefs = engine::Engine::Current().Get<engine::Prefs>();
    nlohmann::json levels = nlohmann::json::object();
    for (const UpgradeType type : {UpgradeType::PlayerSpeed, UpgradeType::PlayerStack, UpgradeType::Employee,
                                   UpgradeType::EmployeeCapacity, UpgradeType::EmployeeSpeed})
        levels[UpgradeKey(type)] = prefs.GetInt(UpgradeKey(type), 0);
    report["upgrades"] = levels;
}

const ReportSection section(&WriteUpgrades);

}  // namespace

}  // namespace game
