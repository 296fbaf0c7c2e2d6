/*
 * Sets the animator's Play flag when the player enters the trigger and clears it on exit. Other
 * colliders are ignored, and nothing happens while no animator is held, as before Start has looked
 * for one on the same object.
 */
#include "game/systems/offers/money_bag_anim_control.h"

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "game/controllers/player_controller.h"

namespace game {

REGISTER_COMPONENT(MoneyBagAnimControl);

void MoneyBagAnimControl::Start() { animator.Reset(GetComponent<engine::Animator>()); }

void MoneyBagAnimControl::TriggerEnter(engine::Collider& other) { Play(other, true); }

void MoneyBagAnimControl::TriggerExit(engine::Collider& other) { Play(other, false); }

void MoneyBagAnimControl::Play(engine::Collider& other, bool on) const
{
    if (animator && other.object().GetComponent<PlayerController>()) animator->SetBool(kPlay, on);
}

}  // namespace game
