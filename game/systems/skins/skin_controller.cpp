/*
 * Drives a floor zone that fills a slider while the player stands on it and then raises
 * SkinMenuEvent. Wake hands the slider to fill_, and the triggers tell fill_ when the player comes
 * and goes; other colliders are ignored.
 */
#include "game/systems/skins/skin_controller.h"

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(SkinController);

namespace {
constexpr float kPopInScale = 0.01f;
constexpr float kPopInTime = 0.75f;
}  // namespace

void SkinController::DeclareFields(engine::FieldTable<SkinController>& f) { f("slider", &SkinController::slider); }

std::string SkinController::Validate() const { return slider ? std::string() : "the skin shop zone needs its slider"; }

void SkinController::Wake() { fill_.slider = slider; }

void SkinController::Start()
{
    // The zone starts at a hundredth of its size and bounces up to full size over 0.75 seconds.
    transform().SetLocalScale(glm::vec3(kPopInScale));
    engine::ScaleTo(transform(), 1.0f, kPopInTime).SetEase(engine::Ease::OutBounce);
}

void SkinController::TriggerEnter(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    isPlayerHere = true;
    fill_.Enter(*this, [](int) { Events::SkinMenuEvent.Raise(); });
}

void SkinController::TriggerExit(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    isPlayerHere = false;
    fill_.Leave(*this);
}

}  // namespace game
