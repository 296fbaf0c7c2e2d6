#pragma once
// The offline-earnings panel (this object, at scale 0 until offered): at
// every start it counts a weekly-quest step and, when at least half an hour
// has passed since "QuitDate", offers money for the time away (up to 8 hours)
// with a plain claim button shown after a delay, or twice as much for a
// rewarded ad. "QuitDate" is written at the first start and at the claim.
// One offer pays once: later claims and reward events of the run are ignored.
#include <string>
#include <string_view>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/utilities/shared_types.h"

namespace game {

struct OfflineOffer {
    int money = 0;
    // Hours away as a share of the cap, 0..1.
    float bar = 0.0f;
    std::string timeText;
};

class OfflineRewardController : public engine::Component {
public:
    static constexpr std::string_view kQuitDateKey = "QuitDate";
    static constexpr double kStartDelay = 1.5;
    static constexpr float kClaimButtonDelay = 2.5f;
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr int kIcons = 15;

    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> sliderTimeText;
    int maxMoneyAmount = 160;
    engine::Ref<engine::Transform> claimButton;
    const WeeklyQuestSO* weeklyQuestSo = nullptr;
    int moneyAmount = 0;
    int maxHours = 8;
    double minimumHours = 0.5;
    std::string rewardedID = "OfflineReward";

    // What `hoursAway` earns, computed in single precision as the panel shows it.
    OfflineOffer OfferFor(double hoursAway) const;

    void TakeMoney();
    void RewardedMoney();
    void GetActiveClaim();

    bool offered() const { return offered_; }
    bool claimed() const { return claimed_; }
    int paid() const { return paid_; }

    static void DeclareFields(engine::FieldTable<OfflineRewardController>& f);
    static void DeclareMethods(engine::MethodTable<OfflineRewardController>& m);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    static engine::Routine Offer(OfflineRewardController* self);
    void Show(const OfflineOffer& offer);
    void RewardedClaim(const std::string& id);
    void Claim(int amount);

    bool offered_ = false;
    bool claimed_ = false;
    int paid_ = 0;
};

}  // namespace game
