#pragma once
// A ticket offer: pays the first entry of its table in tickets.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "game/systems/offers/offer_zone.h"

namespace game {

class RewardedTicket : public OfferZone {
public:
    static constexpr int kIconCount = 3;

    std::vector<int> moneyAmount;
    int difference = 50;

    void GiveReward(const std::string& rewardId) override;

    static void DeclareFields(engine::FieldTable<RewardedTicket>& f);

protected:
    void Start() override { CheckTable(moneyAmount); }
};

}  // namespace game
