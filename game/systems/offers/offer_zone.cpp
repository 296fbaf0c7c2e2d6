/*
 * Links the player's presence to the offer panel: entering starts the fill bar, a full bar opens
 * the panel, and leaving closes it and drains the bar. The reward arrives separately through
 * RewardClaimedEvent, which the zone hears only while enabled.
 */
#include "game/systems/offers/offer_zone.h"

#include "engine/physics/collider.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/utilities/events.h"

namespace game {

namespace {
constexpr float kHideTime = 0.2f;
const glm::vec3 kParkedAt{500.0f, 500.0f, 500.0f};
constexpr float kShownScale = 1e-3f;
}  // namespace

void OfferZone::Wake()
{
    fill_.slider = slider;
    fill_.fillDuration = kFillTime;
    fill_.drainDuration = kDrainTime;
}

void OfferZone::OnEnabled() { Events::RewardClaimedEvent.Add(this, &OfferZone::GiveReward); }

void OfferZone::OnDisabled() { Events::RewardClaimedEvent.Remove(this, &OfferZone::GiveReward); }

// World scale is tested, so a shrunken parent hides the zone too; at 0.001 or less it counts as
// hidden.
bool OfferZone::isVisible() const { return isLive() && transform().lossyScale().y > kShownScale; }

void OfferZone::TriggerEnter(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    // Noted before the Offers check, so presence is right even when there is nothing to sell.
    _isPlayerHere = true;
    if (!Offers()) return;
    // The fill opens only if the player is still here in the frame it ends.
    fill_.Enter(*this, [this](int) {
        // Offers is asked again because the offer can lapse while the bar fills.
        if (_isPlayerHere && Offers()) OpenPanel();
    });
}

void OfferZone::TriggerExit(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    if (RewardedManager* panel = RewardedManager::Instance.get()) panel->CloseRewardedPanel();
    _isPlayerHere = false;
    fill_.Leave(*this);
}

void OfferZone::OpenPanel() const
{
    if (RewardedManager* panel = RewardedManager::Instance.get()) panel->ShowRewardedPanel(rewardedAttributes);
}

void OfferZone::HideAndPark()
{
    const engine::Ref<engine::Transform> zone(&transform());
    // Parking waits for the shrink to end, or the zone would vanish at once. The callback holds a
    // Ref and tests it, as the zone may be gone by then.
    engine::ScaleTo(transform(), 0.0f, kHideTime).OnComplete([zone] {
        if (zone) zone->SetPosition(kParkedAt);
    });
}

}  // namespace game
