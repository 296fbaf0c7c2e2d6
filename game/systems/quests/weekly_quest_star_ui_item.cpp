/*
 * Drives one star chest through locked, open and claimed. Check opens it and binds the button,
 * Claim grants the reward and has the manager save, and Reset locks it again for a new week.
 * Restore puts a loaded claim flag back. The methods that change the look first call Validate and
 * leave a chest with missing parts alone, apart from its flags.
 */
#include "game/systems/quests/weekly_quest_star_ui_item.h"

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "game/systems/inventory/reward_check.h"
#include "game/systems/quests/weekly_quest_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(WeeklyQuestStarUiItem);

void WeeklyQuestStarUiItem::DeclareFields(engine::FieldTable<WeeklyQuestStarUiItem>& f)
{
    f("needStarAmount", &WeeklyQuestStarUiItem::needStarAmount);
    f("lockMarker", &WeeklyQuestStarUiItem::lockMarker);
    f("checkMarker", &WeeklyQuestStarUiItem::checkMarker);
    f("reward", &WeeklyQuestStarUiItem::reward);
    f("isInventoryItem", &WeeklyQuestStarUiItem::isInventoryItem);
    f("claimButton", &WeeklyQuestStarUiItem::claimButton);
    f("amountText", &WeeklyQuestStarUiItem::amountText);
    f("iconImage", &WeeklyQuestStarUiItem::icon);
    f("shineMarker", &WeeklyQuestStarUiItem::shineMarker);
    f("itemAmountText", &WeeklyQuestStarUiItem::itemAmountText);
}

std::string WeeklyQuestStarUiItem::Validate() const
{
    if (!lockMarker || !checkMarker || !claimButton || !amountText || !icon || !shineMarker || !itemAmountText)
        return "a star chest needs lockMarker, checkMarker, claimButton, amountText, icon, shineMarker and "
               "itemAmountText";
    return CheckRewardByValue(reward, isInventoryItem, "reward");
}

void WeeklyQuestStarUiItem::Start()
{
    // A manager assigned earlier is kept; otherwise the nearest one up the hierarchy is looked up.
    if (!weeklyQuestManager) weeklyQuestManager.Reset(GetComponentInParent<WeeklyQuestManager>());
    if (!Validate().empty()) return;
    amountText->SetText(std::to_string(needStarAmount));
    if (reward) {
        icon->sprite = reward->Icon;
        itemAmountText->SetText(std::to_string(reward->Value));
        // A ride has no amount to show, as the inventory shows no count of 0.
        itemAmountText->object().SetActive(reward->Value != 0);
    }
}

void WeeklyQuestStarUiItem::OnDestroyed()
{
    // The bound handler captures this, so it must not outlive the chest.
    if (claimButton) claimButton->onClick.RemoveAllOf(this);
}

void WeeklyQuestStarUiItem::Restore(bool claimed)
{
    isRewardClaimed = claimed;
    // An unclaimed chest gets just its flag here; whether it opens is decided by Check.
    if (!claimed || !Validate().empty()) return;
    IsAvailable = true;
    checkMarker->SetActive(true);
    claimButton->object().SetActive(false);
    lockMarker->SetActive(false);
    shineMarker->SetActive(false);
}

void WeeklyQuestStarUiItem::Check(int totalStars)
{
    // The threshold itself is enough: with needStarAmount 30, a total of 29 leaves the chest
    // locked and 30 opens it.
    if (isRewardClaimed || totalStars < needStarAmount || !Validate().empty()) return;
    IsAvailable = true;
    // Bound once however often the chest is checked.
    claimButton->onClick.RemoveAllOf(this);
    claimButton->onClick.Add(this, [this] { Claim(); });
    claimButton->object().SetActive(true);
    lockMarker->SetActive(false);
    shineMarker->SetActive(false);
}

void WeeklyQuestStarUiItem::Claim()
{
    // Stops a second grant if the handler runs again after a claim.
    if (isRewardClaimed) return;
    if (reward) {
        if (isInventoryItem) Events::AddItemEvent.Raise(reward, reward->Value);
        else Events::AddItemAndUseEvent.Raise(reward);
    }
    checkMarker->SetActive(true);
    claimButton->object().SetActive(false);
    // Set before SaveToJson, so a save that reads this flag sees the chest as claimed.
    isRewardClaimed = true;
    if (weeklyQuestManager) weeklyQuestManager->SaveToJson();
    IsAvailable = false;
    if (weeklyQuestManager) weeklyQuestManager->UpdateRedDot();
}

void WeeklyQuestStarUiItem::Reset()
{
    // The flags are cleared ahead of the validation, so even a chest with missing parts counts as
    // unclaimed.
    isRewardClaimed = false;
    IsAvailable = false;
    if (!Validate().empty()) return;
    claimButton->onClick.RemoveAllOf(this);
    claimButton->object().SetActive(false);
    checkMarker->SetActive(false);
    lockMarker->SetActive(true);
    shineMarker->SetActive(true);
}

}  // namespace game
