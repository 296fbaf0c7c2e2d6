/*
 * Offers money for the time spent away. Start runs Offer, which waits, measures the hours since
 * the stored moment and, if they suffice, has OfferFor turn them into money, bar and text and Show
 * open the panel. The plain button and the reward event both end in Claim, which pays once and
 * stores a new moment. This class writes that moment only on a first run or a claim, so the time
 * behind an unclaimed offer goes on counting.
 */
#include "game/controllers/offline_reward_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/clock.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/tweens/transform_tweens.h"
#include "game/managers/sdk_manager.h"
#include "game/purchase_animation_controller.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"
#include "game/utilities/stored_moment.h"

namespace game {

REGISTER_COMPONENT(OfflineRewardController);

void OfflineRewardController::DeclareFields(engine::FieldTable<OfflineRewardController>& f)
{
    f("moneyText", &OfflineRewardController::moneyText);
    f("progressSlider", &OfflineRewardController::progressSlider);
    f("sliderTimeText", &OfflineRewardController::sliderTimeText);
    f("maxMoneyAmount", &OfflineRewardController::maxMoneyAmount);
    f("claimButton", &OfflineRewardController::claimButton);
    f("weeklyQuestSo", &OfflineRewardController::weeklyQuestSo);
}

void OfflineRewardController::DeclareMethods(engine::MethodTable<OfflineRewardController>& m)
{
    m("TakeMoney", &OfflineRewardController::TakeMoney);
    m("RewardedMoney", &OfflineRewardController::RewardedMoney);
}

// Expects hoursAway not to be negative and maxHours to be above zero, as it divides. With maxHours
// 8 and maxMoneyAmount 100, 2.5 hours give 31.25, rounded up to 32, a bar of 0.3125 and a text of
// 2 hours 30 minutes. From 8 hours on it stays at 100, a full bar and the maximum text.
OfflineOffer OfflineRewardController::OfferFor(double hoursAway) const
{
    const float cap = static_cast<float>(maxHours);
    const float t = std::min(static_cast<float>(hoursAway), cap);
    OfflineOffer offer;
    offer.money = static_cast<int>(std::ceil(t * static_cast<float>(maxMoneyAmount) / cap));
    offer.bar = t / cap;
    if (t >= cap) {
        offer.timeText = Localize("offline.max");
    } else {
        const float hours = std::floor(t);
        // Rounded down, unlike the money: 2.99 hours reads as 2 hours 59 minutes.
        const float minutes = std::floor((t - hours) * 60.0f);
        offer.timeText = Localize("offline.time", {std::to_string(static_cast<int>(hours)),
                                                   std::to_string(static_cast<int>(minutes))});
    }
    return offer;
}

void OfflineRewardController::OnEnabled() { Events::RewardClaimedEvent.Add(this, &OfflineRewardController::RewardedClaim); }

void OfflineRewardController::OnDisabled()
{
    Events::RewardClaimedEvent.Remove(this, &OfflineRewardController::RewardedClaim);
}

void OfflineRewardController::Start() { StartRoutine(Offer(this)); }

engine::Routine OfflineRewardController::Offer(OfflineRewardController* self)
{
    co_await engine::WaitSeconds(kStartDelay);
    engine::Engine& engine = self->engine();
    // Raised ahead of the early returns, so the quest advances even when no offer follows.
    Events::WeeklyQuestUpdateEvent.Raise(self->weeklyQuestSo, 1);
    const Moment now = engine.Get<engine::Clock>().UtcNow();
    const auto quit = LoadStoredMoment(engine, kQuitDateKey);
    if (!quit) {
        // On a first run there is no absence to measure, so this only sets the starting point.
        StoreMoment(engine, kQuitDateKey, now);
        co_return;
    }
    // A moment still to come (the clock was set back) is less than the minimum too.
    const double hoursAway = HoursBetween(*quit, now);
    // The stored moment is left alone here, so several absences that are each too short add up
    // until an offer is due.
    if (hoursAway < self->minimumHours) co_return;
    self->Show(self->OfferFor(hoursAway));
}

void OfflineRewardController::Show(const OfflineOffer& offer)
{
    // Opens the way for Claim, which ignores calls until an offer has been made.
    offered_ = true;
    moneyAmount = offer.money;
    if (progressSlider) progressSlider->SetValue(offer.bar);
    if (sliderTimeText) sliderTimeText->SetText(offer.timeText);
    engine::ScaleTo(transform(), 1.0f, kPanelSeconds);
    CallAfter(kClaimButtonDelay, [this] { GetActiveClaim(); });
    if (moneyText) moneyText->SetText(std::to_string(moneyAmount));
}

void OfflineRewardController::GetActiveClaim()
{
    if (claimButton) claimButton->object().SetActive(true);
}

void OfflineRewardController::TakeMoney() { Claim(moneyAmount); }

// Asks for an ad only while Claim would still pay for it. The payment itself waits for the reward
// event.
void OfflineRewardController::RewardedMoney()
{
    if (offered_ && !claimed_) SDKManager::ShowRewardedAdIfReady(rewardedID);
}

void OfflineRewardController::RewardedClaim(const std::string& id)
{
    // The event carries the id of the reward, so claims meant for other features are passed over.
    // An offer of 32 pays 64 here.
    if (id == rewardedID) Claim(2 * moneyAmount);
}

void OfflineRewardController::Claim(int amount)
{
    // The closing panel keeps its buttons for a moment: one offer pays once.
    if (!offered_ || claimed_) return;
    // Set before the credit event goes out, so a listener that leads back into Claim cannot be
    // paid twice.
    claimed_ = true;
    paid_ = amount;
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, amount);
    if (PurchaseAnimationController::instance) PurchaseAnimationController::instance->PurchaseAnimationMoney(kIcons);
    engine::ScaleTo(transform(), 0.0f, kPanelSeconds);
    // The next absence is counted from this claim, not from the moment the game is closed.
    StoreMoment(engine(), kQuitDateKey, engine().Get<engine::Clock>().UtcNow());
    if (claimButton) claimButton->object().SetActive(false);
}

}  // namespace game
