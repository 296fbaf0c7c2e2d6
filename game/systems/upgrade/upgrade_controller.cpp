/*
 * Bounces the pad into view and turns the player's contact with it into menu events. Entering
 * starts the fill zone, whose callback raises UpgradeMenuEvent with the pad's panel type; leaving
 * raises the close event and ends the stay in the zone. Wake must have handed the slider to fill_
 * before either happens.
 */
#include "game/systems/upgrade/upgrade_controller.h"

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(UpgradeController);

namespace {
constexpr float kPopInScale = 0.01f;
constexpr float kPopInTime = 0.75f;
}  // namespace

void UpgradeController::DeclareFields(engine::FieldTable<UpgradeController>& f)
{
    f("upgradeMenuType", &UpgradeController::upgradeMenuType);
    f("slider", &UpgradeController::slider);
}

std::string UpgradeController::Validate() const { return slider ? std::string() : "an upgrade pad needs its slider"; }

void UpgradeController::Wake() { fill_.slider = slider; }

void UpgradeController::Start()
{
    transform().SetLocalScale(glm::vec3(kPopInScale));
    engine::ScaleTo(transform(), 1.0f, kPopInTime).SetEase(engine::Ease::OutBounce);
}

void UpgradeController::TriggerEnter(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    isPlayerHere = true;
    fill_.Enter(*this, [this](int) { Events::UpgradeMenuEvent.Raise(upgradeMenuType); });
}

void UpgradeController::TriggerExit(engine::Collider& other)
{
    // Other bodies leaving the pad must not close the menu under a player still on it.
    if (!other.object().GetComponent<PlayerController>()) return;
    isPlayerHere = false;
    Events::UpgradeMenuCloseEvent.Raise();
    fill_.Leave(*this);
}

}  // namespace game
