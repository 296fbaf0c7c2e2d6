/*
 * Shows one weekly quest and lets the player claim it. SetUp must come first, as it supplies the
 * shared quest data and binds the button; until then OnEnabled, Refresh and Claim return early.
 * Progress is read from the shared quest on each refresh, and ApplyCompletionLook then picks the
 * claimable or the claimed look. Claim marks the quest, saves, adds the stars and finally raises
 * the reward event.
 */
#include "game/systems/quests/weekly_quest_ui_item.h"

#include "engine/content/component_registry.h"
#include "game/systems/quests/weekly_quest_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"

namespace game {

REGISTER_COMPONENT(WeeklyQuestUiItem);

void WeeklyQuestUiItem::DeclareFields(engine::FieldTable<WeeklyQuestUiItem>& f)
{
    f("descriptionText", &WeeklyQuestUiItem::descriptionText);
    f("claimDescriptionText", &WeeklyQuestUiItem::claimDescriptionText);
    f("claimedDescriptionText", &WeeklyQuestUiItem::claimedDescriptionText);
    f("amountText", &WeeklyQuestUiItem::amountText);
    f("progressBar", &WeeklyQuestUiItem::progressBar);
    f("claimButton", &WeeklyQuestUiItem::claimButton);
    f("claimedMarker", &WeeklyQuestUiItem::claimedMarker);
    f("rewardIcon", &WeeklyQuestUiItem::rewardIcon);
    f("starAmountText", &WeeklyQuestUiItem::starAmountText);
    f("rewardAmountText", &WeeklyQuestUiItem::rewardAmountText);
}

std::string WeeklyQuestUiItem::Validate() const
{
    if (!descriptionText || !claimDescriptionText || !claimedDescriptionText || !amountText || !progressBar ||
        !claimButton || !claimedMarker || !rewardIcon || !starAmountText || !rewardAmountText)
        return "a quest row needs its three description texts, amountText, progressBar, claimButton, "
               "claimedMarker, rewardIcon, starAmountText and rewardAmountText";
    return {};
}

// Both the quest and its definition must be non-null, since they are read without a check once the
// row validates.
void WeeklyQuestUiItem::SetUp(std::shared_ptr<WeeklyQuestData> quest, WeeklyQuestManager& manager)
{
    questData = std::move(quest);
    weeklyQuestManager.Reset(&manager);
    if (!Validate().empty()) return;
    // Removing the old handler first keeps a repeated SetUp from binding Claim twice.
    claimButton->onClick.RemoveAllOf(this);
    claimButton->onClick.Add(this, [this] { Claim(); });
    SetTexts();
    progressBar->SetValue(questData->Progress());
    amountText->SetText(std::to_string(questData->currentAmount) + "/" + std::to_string(questData->targetAmount));
    const WeeklyQuestSO& definition = *questData->quest;
    starAmountText->SetText(std::to_string(definition.starAmount));
    if (definition.reward) {
        rewardAmountText->SetText(std::to_string(definition.reward->Value));
        rewardIcon->sprite = definition.reward->Icon;
    }
    // Must precede ApplyCompletionLook, which tests the row's own copy of the flag and not the
    // quest's.
    isRewardClaimed = questData->isRewardClaimed;
    ApplyCompletionLook();
}

void WeeklyQuestUiItem::OnEnabled()
{
    // A row can be enabled before SetUp has given it a quest. Setting the texts again here
    // localizes the title anew each time the row is shown.
    if (!questData || !Validate().empty()) return;
    SetTexts();
    ApplyCompletionLook();
}

void WeeklyQuestUiItem::OnDestroyed()
{
    if (claimButton) claimButton->onClick.RemoveAllOf(this);
}

void WeeklyQuestUiItem::SetTexts()
{
    const std::string title = Localize(questData->quest->title);
    descriptionText->SetText(title);
    claimDescriptionText->SetText(title);
    claimedDescriptionText->SetText(title);
}

void WeeklyQuestUiItem::Refresh()
{
    if (!questData || !Validate().empty()) return;
    amountText->SetText(std::to_string(questData->currentAmount) + "/" + std::to_string(questData->targetAmount));
    progressBar->SetValue(questData->Progress());
    ApplyCompletionLook();
}

void WeeklyQuestUiItem::ApplyCompletionLook()
{
    // An unfinished quest leaves the look and the row's place in the list as they are.
    if (!questData->IsCompleted()) return;
    if (isRewardClaimed) {
        ShowClaimedState();
        return;
    }
    isAvailable = true;
    ShowClaimState();
}

void WeeklyQuestUiItem::ShowClaimState()
{
    claimButton->object().SetActive(true);
    progressBar->object().SetActive(false);
    descriptionText->object().SetActive(false);
    // Each call takes the first place, so among several claimable rows the one handled last is on
    // top.
    transform().SetAsFirstSibling();
}

void WeeklyQuestUiItem::ShowClaimedState()
{
    progressBar->object().SetActive(false);
    descriptionText->object().SetActive(false);
    claimButton->object().SetActive(false);
    claimedMarker->SetActive(true);
    transform().SetAsLastSibling();
}

void WeeklyQuestUiItem::Claim()
{
    // The test uses the shared quest's flag, so a quest already claimed elsewhere is refused here
    // too.
    if (!questData || !questData->IsCompleted() || questData->isRewardClaimed) return;
    // Both flags are set before Refresh, so ApplyCompletionLook takes its claimed branch;
    // otherwise it would make the row available again. They also turn away a nested Claim from the
    // calls below.
    questData->isRewardClaimed = true;
    isRewardClaimed = true;
    isAvailable = false;
    Refresh();
    WeeklyQuestManager* manager = weeklyQuestManager.get();
    if (manager) manager->SaveToJson();
    ShowClaimedState();
    const WeeklyQuestSO& definition = *questData->quest;
    if (manager) manager->AddStars(definition.starAmount);
    // A quest without a reward still grants its stars, which were added above.
    if (!definition.reward) return;
    if (definition.isInventoryItem) Events::AddItemEvent.Raise(definition.reward, definition.reward->Value);
    else Events::AddItemAndUseEvent.Raise(definition.reward);
}

}  // namespace game
