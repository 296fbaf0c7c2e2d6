#pragma once
// One quest row of the weekly quest board. A complete row moves to the top
// of its day's list with its claim button; a claimed one to the bottom.
#include <memory>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/systems/quests/weekly_quest_data.h"

namespace game {

class WeeklyQuestManager;

class WeeklyQuestUiItem : public engine::Component {
public:
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> claimDescriptionText;
    engine::Ref<engine::Text> claimedDescriptionText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Object> claimedMarker;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> starAmountText;
    engine::Ref<engine::Text> rewardAmountText;
    bool isRewardClaimed = false;
    bool isAvailable = false;
    engine::Ref<WeeklyQuestManager> weeklyQuestManager;
    // Shared with the board's live quests.
    std::shared_ptr<WeeklyQuestData> questData;

    void SetUp(std::shared_ptr<WeeklyQuestData> quest, WeeklyQuestManager& manager);
    void Refresh();
    void Claim();

    static void DeclareFields(engine::FieldTable<WeeklyQuestUiItem>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void SetTexts();
    void ApplyCompletionLook();
    void ShowClaimState();
    void ShowClaimedState();
};

}  // namespace game
