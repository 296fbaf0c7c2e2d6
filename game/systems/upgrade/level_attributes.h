#pragma once
// One upgrade row's data and purchase logic: the price tables by level, the
// level bought (stored under the upgrade's name) and the three ways to pay
// for the next level: money, tickets or a rewarded ad.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "game/systems/upgrade/upgrade_item_controller.h"
#include "game/utilities/shared_types.h"

namespace game {

class LevelAttributes {
public:
    // Money and ticket price of the next level.
    int price = 0;
    int ticketPrice = 0;
    engine::Ref<UpgradeItemController> _upgradeItemController;
    UpgradeType upgradeType = UpgradeType::PlayerSpeed;
    // Money price of each level; its length is the number of levels.
    std::vector<float> priceMultiplier;
    // Ticket price of each level; a level past its end has no ticket price.
    std::vector<float> ticketAmount;
    int _currentLevel = 0;
    // A money or ticket purchase of this row is under way.
    bool isWorking = false;

    // Joins the menu's list, takes its number, loads its level, then binds its buttons.
    void SignAttributes(std::vector<LevelAttributes*>& rows);
    // Reloads the stored level and shows its prices; a level outside the table
    // is clamped, written back and announced.
    void SetPriceLevelAttributes();
    void CheckIsMoneyEnough();

    void Upgrade();
    void TicketUpgrade();
    void RewardedUpgrade();
    void CheckRewardedUpgradeId(const std::string& targetId);

    int levelCount() const { return static_cast<int>(priceMultiplier.size()); }
    bool atMax() const { return _currentLevel >= levelCount(); }
    std::string RewardId() const;

    static void DeclareFields(engine::FieldTable<LevelAttributes>& f);

private:
    // True when the stored level was outside the table.
    bool LoadLevel();
    void LevelUp();
    void ShowPrices();
    void ShowMax();
    UpgradeItemController* Row() const { return _upgradeItemController.get(); }
};

}  // namespace game
