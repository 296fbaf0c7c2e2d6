/*
 * Signs up the five rows, then moves the menu and refreshes the rows in answer to events. Start
 * runs Begin, which fills _attributeses; until then the refreshes and reward checks loop over
 * nothing. Pads open and close the menu through events, a change of level retests the locks, and a
 * claimed reward is offered to each row.
 */
#include "game/systems/upgrade/upgrade_manager.h"

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(UpgradeManager);

void UpgradeManager::DeclareFields(engine::FieldTable<UpgradeManager>& f)
{
    f("level1HR", &UpgradeManager::level1HR);
    f("level1Upgrades", &UpgradeManager::level1Upgrades);
    f("playerSpeed", &UpgradeManager::playerSpeed);
    f("playerStack", &UpgradeManager::playerStack);
    f("Employee", &UpgradeManager::Employee);
    f("EmployeeCapacity", &UpgradeManager::EmployeeCapacity);
    f("EmployeeSpeed", &UpgradeManager::EmployeeSpeed);
}

std::string UpgradeManager::Validate() const
{
    if (!level1HR || !level1Upgrades) return "the upgrade menu needs level1HR and level1Upgrades";
    for (const LevelAttributes* row : {&playerSpeed, &playerStack, &Employee, &EmployeeCapacity, &EmployeeSpeed})
        if (!row->_upgradeItemController) return "every upgrade row needs its _upgradeItemController";
    return {};
}

void UpgradeManager::OnEnabled()
{
    Events::UpgradeMenuEvent.Add(this, &UpgradeManager::OpenBackground);
    Events::UpgradeMenuCloseEvent.Add(this, &UpgradeManager::CloseBackground);
    Events::UpgradeEvent.Add(this, &UpgradeManager::CheckMoneyIsEnough);
    Events::RewardClaimedEvent.Add(this, &UpgradeManager::CheckRewardedUpgrade);
}

void UpgradeManager::OnDisabled()
{
    Events::UpgradeMenuEvent.Remove(this, &UpgradeManager::OpenBackground);
    Events::UpgradeMenuCloseEvent.Remove(this, &UpgradeManager::CloseBackground);
    Events::UpgradeEvent.Remove(this, &UpgradeManager::CheckMoneyIsEnough);
    Events::RewardClaimedEvent.Remove(this, &UpgradeManager::CheckRewardedUpgrade);
}

void UpgradeManager::Start() { StartRoutine(Begin(this)); }

engine::Routine UpgradeManager::Begin(UpgradeManager* menu)
{
    // The order fixes the reward ids: playerSpeed is 21 and Employee 25, so reordering changes
    // which row answers to an id. The list keeps addresses of the menu's own members, which must
    // stay in place.
    for (LevelAttributes* row :
         {&menu->playerSpeed, &menu->playerStack, &menu->EmployeeSpeed, &menu->EmployeeCapacity, &menu->Employee})
        row->SignAttributes(menu->_attributeses);
    co_await engine::WaitSeconds(kFirstRefreshAfter);
    menu->RefreshRows();
}

void UpgradeManager::RefreshRows()
{
    for (LevelAttributes* row : _attributeses) {
        // Reloading sets price, which the lock test then reads.
        row->SetPriceLevelAttributes();
        row->CheckIsMoneyEnough();
    }
}

void UpgradeManager::CheckLocks()
{
    for (LevelAttributes* row : _attributeses) row->CheckIsMoneyEnough();
}

void UpgradeManager::OpenBackground(UpgradeMenuType upgradeMenuType)
{
    open_ = true;
    engine::LocalMoveYTo(transform(), kOpenY, kSlideTime);
    // The menu handles no event for a changed balance, so the locks are brought up to date on
    // opening.
    CheckLocks();
    // Both panels go off first, so a switch of type leaves just one on; a type other than Upgrade
    // shows level1HR.
    level1Upgrades->SetActive(false);
    level1HR->SetActive(false);
    (upgradeMenuType == UpgradeMenuType::Upgrade ? level1Upgrades : level1HR)->SetActive(true);
}

void UpgradeManager::CloseBackground()
{
    open_ = false;
    engine::LocalMoveYTo(transform(), kClosedY, kSlideTime);
    RefreshRows();
}

void UpgradeManager::CheckMoneyIsEnough(UpgradeType) { CheckLocks(); }

void UpgradeManager::CheckRewardedUpgrade(const std::string& targetID)
{
    for (LevelAttributes* row : _attributeses) row->CheckRewardedUpgradeId(targetID);
}

}  // namespace game
