#include "game/systems/daily_login/daily_reward_data.h"

#include "engine/content/content.h"

namespace game {

void DailyReward::DeclareFields(engine::FieldTable<DailyReward>& f)
{
    f("icon", &DailyReward::icon);
    f("itemData", &DailyReward::itemData);
}

void DailyRewardData::DeclareFields(engine::FieldTable<DailyRewardData>& f)
{
    f("normalReward", &DailyRewardData::normalReward);
    f("isNormalInventoryItem", &DailyRewardData::isNormalInventoryItem);
    f("normalItemAmount", &DailyRewardData::normalItemAmount);
    f("premiumReward", &DailyRewardData::premiumReward);
    f("isPremiumInventoryItem", &DailyRewardData::isPremiumInventoryItem);
    f("premiumItemAmount", &DailyRewardData::premiumItemAmount);
}

}  // namespace game
