/*
 * Pays a claimed ticket offer. GiveReward ignores identifiers the zone does not own, plays the
 * icons if their controller exists, raises the ticket event and then parks the zone; the payment
 * does not depend on the animation.
 */
#include "game/systems/offers/rewarded_ticket.h"

#include "engine/content/component_registry.h"
#include "game/purchase_animation_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(RewardedTicket);

void RewardedTicket::DeclareFields(engine::FieldTable<RewardedTicket>& f)
{
    DeclareZoneFields(f);
    f("moneyAmount", &RewardedTicket::moneyAmount);
    f("difference", &RewardedTicket::difference);
}

void RewardedTicket::GiveReward(const std::string& rewardId)
{
    if (!Owns(rewardId)) return;
    if (auto* icons = PurchaseAnimationController::instance.get()) icons->PurchaseAnimationTicket(kIconCount);
    Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, First(moneyAmount));
    HideAndPark();
}

}  // namespace game
