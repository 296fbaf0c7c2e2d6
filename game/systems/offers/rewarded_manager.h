#pragma once
// The scene's offer panel and the list of countdown rows. The panel shows an
// offer of a zone and takes it by a rewarded ad or for tickets; whichever
// zone owns the reward identifier grants it on Events::RewardClaimedEvent.
// It also keeps "rewardedData.json", the seconds left of each running timed
// reward: read at start, announced through Events::RewardRemainingSetEvent
// one second later. A boost claimed before then takes its saved seconds
// at the claim instead, and the announcement leaves it out.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/offers/reward_attributes.h"
#include "game/systems/offers/rewarded_save.h"
#include "game/systems/offers/rewarded_ui_control.h"

namespace game {

class RewardedManager : public engine::Component {
public:
    // The first manager to wake in the scene.
    static inline engine::Ref<RewardedManager> Instance;

    static constexpr float kOpenTime = 0.3f;
    static constexpr float kWatchCloseTime = 0.2f;
    static constexpr float kCloseTime = 0.3f;
    static constexpr float kRestoreAfter = 1.0f;

    engine::Ref<engine::Transform> rewardedPanel;
    engine::Ref<engine::Text> rewardedTitleText;
    engine::Ref<engine::Text> rewardDescriptionText;
    engine::Ref<engine::Image> rewardImage;
    engine::Template rewardedUIControlTemplate;
    engine::Ref<engine::Transform> rewardedUIParent;
    engine::Ref<engine::Object> gemButton;
    engine::Ref<engine::Text> gemAmountText;
    // Local distance between two rows in the container, top to bottom.
    float rowSpacing = 110.0f;

    std::vector<engine::Ref<RewardedUIControl>> rewardedUIControls;
    RewardedSaveFile saveData;
    RewardAttributes currentRewarded;
    std::string analyticKey;

    void ShowRewardedPanel(const RewardAttributes& attributes);
    void CloseRewardedPanel();
    void ClaimReward();
    void ClaimWithGem();
    RewardedUIControl* GetWorkerUI(const std::string& title);
    void RemoveUIItem(RewardedUIControl* row);
    void SaveReward(const std::string& title, float duration);
    // The seconds the file held for `title` when they are still to be
    // announced; the announcement then leaves them out.
    std::optional<float> TakeUnannounced(const std::string& title);

    // Open from a fill until a close begins; claims count only while open.
    bool isOpen() const { return open_; }

    static void DeclareFields(engine::FieldTable<RewardedManager>& f);
    static void DeclareMethods(engine::MethodTable<RewardedManager>& m);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void LoadGameData();
    void RaiseRestores();
    void SaveGameData();
    void ScalePanel(float scale, float duration);
    void LayOutRows();
    void Log(const std::string& line) const;

    bool open_ = false;
    // The records read at wake that the restore has yet to announce.
    std::vector<RewardedSaveData> unannounced_;
};

}  // namespace game
