#pragma once
// What every offer zone shares: standing in it for a second opens the offer
// panel with the zone's offer, stepping out closes the panel (whichever zone
// opened it) and drains the bar; the zone grants its reward when its own
// identifier is announced on Events::RewardClaimedEvent.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "game/systems/offers/reward_attributes.h"
#include "game/systems/zones/slider_fill_zone.h"

namespace game {

class IRewardedHandler {
public:
    virtual ~IRewardedHandler() = default;
    virtual void GiveReward(const std::string& rewardId) = 0;
    virtual void StopRewarded() = 0;
    virtual void RefreshTimeRewarded(const std::string& rewardId) = 0;
};

class OfferZone : public engine::Component, public IRewardedHandler {
public:
    static constexpr float kFillTime = 1.0f;
    static constexpr float kDrainTime = 0.2f;

    RewardAttributes rewardedAttributes;
    engine::Ref<engine::Slider> slider;
    bool _isPlayerHere = false;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    void GiveReward(const std::string& rewardId) override = 0;
    void StopRewarded() override {}
    void RefreshTimeRewarded(const std::string&) override {}

    bool Owns(const std::string& rewardId) const { return rewardId == rewardedAttributes.title; }
    // Shown: live and not shrunk away.
    bool isVisible() const;

    template <class Zone>
    static void DeclareZoneFields(engine::FieldTable<Zone>& f)
    {
        f("rewardedAttributes", &OfferZone::rewardedAttributes);
        f("slider", &OfferZone::slider);
    }

protected:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // False while the zone has nothing to sell; then standing in it opens nothing.
    virtual bool Offers() const { return true; }
    void OpenPanel() const;
    // Shrinks to nothing in 0.2 s, then parks far out of sight.
    void HideAndPark();
    // An empty payout table is scene data gone wrong: said once, and the zone pays 0.
    void CheckTable(const std::vector<int>& table) const;
    static int First(const std::vector<int>& table) { return table.empty() ? 0 : table.front(); }

private:
    SliderFillZone fill_;
};

}  // namespace game
