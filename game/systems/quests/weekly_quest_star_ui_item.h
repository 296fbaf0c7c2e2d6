#pragma once
// One star chest on the weekly quest board: it opens once the week's stars
// reach its threshold and grants its reward once.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/utilities/shared_types.h"

namespace game {

class WeeklyQuestManager;

class WeeklyQuestStarUiItem : public engine::Component {
public:
    // Its index among the board's chests.
    int id = 0;
    bool isRewardClaimed = false;
    int needStarAmount = 0;
    engine::Ref<engine::Object> lockMarker;
    engine::Ref<engine::Object> checkMarker;
    const ItemData* reward = nullptr;
    // True: the reward goes into the inventory; false: it is used at once.
    bool isInventoryItem = false;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> shineMarker;
    engine::Ref<engine::Text> itemAmountText;
    bool IsAvailable = false;
    engine::Ref<WeeklyQuestManager> weeklyQuestManager;

    void Restore(bool claimed);
    // Opens the chest when the total reaches its threshold.
    void Check(int totalStars);
    void Claim();
    // Unclaimed, closed and locked, as at the start of a week.
    void Reset();

    static void DeclareFields(engine::FieldTable<WeeklyQuestStarUiItem>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    void OnDestroyed() override;
};

}  // namespace game
