/*
 * Reveals the targets by two paths: Start asks the sequencer about a step already done, and the
 * completion event covers one that finishes later. Both end in Reveal.
 */
#include "game/systems/tutorial/open_with_tutorial_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/object.h"
#include "game/systems/tutorial/tutorial_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(OpenWithTutorialController);

void OpenWithTutorialController::DeclareFields(engine::FieldTable<OpenWithTutorialController>& f)
{
    f("tutorialId", &OpenWithTutorialController::tutorialId);
    f("targetObjects", &OpenWithTutorialController::targetObjects);
    f("revealActions", &OpenWithTutorialController::revealActions);
}

void OpenWithTutorialController::OnEnabled()
{
    Events::TutorialCompletedEvent.Add(this, &OpenWithTutorialController::CheckTutorial);
}

void OpenWithTutorialController::OnDisabled()
{
    Events::TutorialCompletedEvent.Remove(this, &OpenWithTutorialController::CheckTutorial);
}

// Without a sequencer nothing counts as done yet; the completion event still reveals.
void OpenWithTutorialController::Start()
{
    const TutorialController* tutorial = TutorialController::Instance.get();
    // The sequencer answers from the stored step, so this works before its own delayed restore has
    // run.
    if (tutorial && tutorial->IsTutorialCompleted(tutorialId)) Reveal();
}

void OpenWithTutorialController::CheckTutorial(const std::string& triggerId)
{
    if (triggerId == tutorialId) Reveal();
}

void OpenWithTutorialController::Reveal()
{
    // Empty references are skipped. The targets are activated before the actions run, so an action
    // finds them already switched on.
    for (const auto& target : targetObjects)
        if (target) target->SetActive(true);
    revealActions.Run();
}

}  // namespace game
