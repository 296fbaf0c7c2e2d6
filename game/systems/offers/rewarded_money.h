#pragma once
// A money offer. A counting zone pays from its table, then `difference` more
// per claim, never above 650; the claims so far are shared by every counting
// zone through one preference. A stable zone always pays the table's first
// entry. A copy zone pays nothing but counts like the paying zone that shares
// its identifier, so both show the same next amount.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "game/systems/offers/offer_zone.h"

namespace game {

class RewardedMoney : public OfferZone {
public:
    static constexpr const char* RewardKey = "MoneyMoneyReward";
    static constexpr int kMaxPayout = 650;
    static constexpr int kIconCount = 10;

    std::vector<int> moneyAmount;
    int difference = 50;
    int _rewardCounter = 0;
    int currentValue = 0;
    bool isRewardStable = false;
    bool isCopy = false;

    // The worth of claim `claim` (from 0), before the cap; 0 with an empty table.
    long long Value(long long claim) const;
    // What is shown and paid for that claim.
    int Payout(long long claim) const;

    void GiveReward(const std::string& rewardId) override;

    static void DeclareFields(engine::FieldTable<RewardedMoney>& f);

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The amounts shown, in the current language.
    void ShowCounting();
};

}  // namespace game
