/*
 * Plays the shot when TutorialCompletedEvent carries kTriggerId, unless Start has found the stored
 * marker and disabled the component, which also removes the listener.
 */
#include "game/systems/tutorial/gate_cam_control.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(GateCamControl);

void GateCamControl::DeclareFields(engine::FieldTable<GateCamControl>&) {}

void GateCamControl::OnEnabled() { Events::TutorialCompletedEvent.Add(this, &GateCamControl::NewPhase); }

void GateCamControl::OnDisabled()
{
    Events::TutorialCompletedEvent.Remove(this, &GateCamControl::NewPhase);
    ShotCamera::OnDisabled();
}

void GateCamControl::Start()
{
    // Only the key's presence counts; its value is not read.
    if (engine().Get<engine::Prefs>().HasKey(kStartedKey)) SetEnabled(false);
}

void GateCamControl::NewPhase(const std::string& triggerId)
{
    if (triggerId == kTriggerId) PlayShot();
}

}  // namespace game
