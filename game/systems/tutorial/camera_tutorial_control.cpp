/*
 * Plays the shot when TutorialEvent carries exactly tutorialId; the shot ends by disabling the
 * component, which also stops the listening.
 */
#include "game/systems/tutorial/camera_tutorial_control.h"

#include "engine/content/component_registry.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(CameraTutorialControl);

void CameraTutorialControl::DeclareFields(engine::FieldTable<CameraTutorialControl>& f)
{
    f("tutorialId", &CameraTutorialControl::tutorialId);
}

void CameraTutorialControl::OnEnabled() { Events::TutorialEvent.Add(this, &CameraTutorialControl::NewPhase); }

void CameraTutorialControl::OnDisabled()
{
    Events::TutorialEvent.Remove(this, &CameraTutorialControl::NewPhase);
    // This override replaces the base version, which returns the camera to its rest priority, so
    // it is called explicitly.
    ShotCamera::OnDisabled();
}

void CameraTutorialControl::NewPhase(const std::string& triggerId)
{
    if (triggerId == tutorialId) PlayShot();
}

void CameraTutorialControl::ShowCamera()
{
    if (_camera) PlayShot();
}

}  // namespace game
