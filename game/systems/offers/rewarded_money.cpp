/*
 * Pays money offers whose worth grows with the number of claims. Start reads the stored count,
 * ShowCounting turns it into the current and next amounts of the description, and GiveReward pays,
 * raises and stores the count, rebuilds the description and parks the zone. Value works in long
 * long and Payout narrows to int only after the cap. A stable zone uses neither the count nor the
 * preference.
 */
#include "game/systems/offers/rewarded_money.h"

#include <algorithm>
#include <limits>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/ui/localization.h"
#include "game/purchase_animation_controller.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"

namespace game {

REGISTER_COMPONENT(RewardedMoney);

namespace {

std::string Dollars(long long amount) { return "$" + std::to_string(amount); }

}  // namespace

void RewardedMoney::DeclareFields(engine::FieldTable<RewardedMoney>& f)
{
    DeclareZoneFields(f);
    f("moneyAmount", &RewardedMoney::moneyAmount);
    f("difference", &RewardedMoney::difference);
    f("isRewardStable", &RewardedMoney::isRewardStable);
    f("isCopy", &RewardedMoney::isCopy);
}

// A negative claim counts as claim 0. With a table of {100, 200} and a difference of 50, claims 0
// and 1 read the table, and claim 3 gives 200 + 50 * 2 = 300.
long long RewardedMoney::Value(long long claim) const
{
    if (moneyAmount.empty()) return 0;
    const long long n = static_cast<long long>(moneyAmount.size());
    const long long i = std::max(claim, 0LL);
    if (i < n) return moneyAmount[static_cast<size_t>(i)];
    // Far past the cap the exact sum no longer matters; it must not overflow.
    const long long steps = std::min(i - n + 1, 1LL << 31);
    return moneyAmount.back() + static_cast<long long>(difference) * steps;
}

int RewardedMoney::Payout(long long claim) const
{
    // Clamped while still wide, so the cast to int cannot overflow: a value of 900 becomes 650.
    // The lower bound only protects the cast, so a negative table entry passes through.
    return static_cast<int>(std::clamp<long long>(Value(claim), std::numeric_limits<int>::min(), kMaxPayout));
}

void RewardedMoney::Start()
{
    CheckTable(moneyAmount);
    // A stable zone keeps this text; a counting zone replaces it in ShowCounting.
    rewardedAttributes.description = Dollars(First(moneyAmount));
    if (isRewardStable) return;
    _rewardCounter = std::max(0, engine().Get<engine::Prefs>().GetInt(RewardKey, 0));
    ShowCounting();
}

void RewardedMoney::OnEnabled()
{
    OfferZone::OnEnabled();
    engine().Get<engine::Localization>().onLanguageChanged.Add(this, [this] {
        // Before Start the stored count has not been read, so an early language change is ignored
        // and Start builds the text itself.
        if (started() && !isRewardStable) ShowCounting();
    });
}

void RewardedMoney::OnDisabled()
{
    engine().Get<engine::Localization>().onLanguageChanged.RemoveAllOf(this);
    OfferZone::OnDisabled();
}

void RewardedMoney::ShowCounting()
{
    currentValue = Payout(_rewardCounter);
    // The count is widened before 1 is added, since the largest int plus one would overflow.
    rewardedAttributes.description = "<color=#00FF00>" + Dollars(currentValue) + "</color>\n<color=#FFFF00>" +
                                     Localize("offers.nextValue") + " </color><color=#00FF00>" +
                                     Dollars(Payout(static_cast<long long>(_rewardCounter) + 1)) + "</color>";
}

void RewardedMoney::GiveReward(const std::string& rewardId)
{
    if (!Owns(rewardId)) return;
    auto* icons = PurchaseAnimationController::instance.get();
    if (isRewardStable) {
        if (icons) icons->PurchaseAnimationMoney(kIconCount);
        Events::AddCollectibleEvent.Raise(CollectibleType::Money, First(moneyAmount));
    } else {
        if (!isCopy) {
            if (icons) icons->PurchaseAnimationMoney(kIconCount);
            // Paid before the count goes up, so the player receives the current amount shown and
            // not the next one.
            Events::AddCollectibleEvent.Raise(CollectibleType::Money, Payout(_rewardCounter));
        }
        // The count stops at the largest int instead of overflowing.
        if (_rewardCounter < std::numeric_limits<int>::max()) ++_rewardCounter;
        engine().Get<engine::Prefs>().SetInt(RewardKey, _rewardCounter);
        ShowCounting();
    }
    HideAndPark();
}

}  // namespace game
