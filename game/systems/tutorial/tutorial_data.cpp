/*
 * Names the step and definition fields for the content tables. arrowTarget and cameraToUse are not
 * among them, because registering elements fill them in the sequencer's copy at run time.
 */
#include "game/systems/tutorial/tutorial_data.h"

#include "engine/content/content.h"

namespace game {

void TutorialStepData::DeclareFields(engine::FieldTable<TutorialStepData>& f)
{
    f("triggerId", &TutorialStepData::triggerId);
    f("localizedKey", &TutorialStepData::localizedKey);
    f("amount", &TutorialStepData::amount);
    f("rewardMoney", &TutorialStepData::rewardMoney);
    f("rewardTicket", &TutorialStepData::rewardTicket);
}

void TutorialData::DeclareFields(engine::FieldTable<TutorialData>& f)
{
    f("tutorialId", &TutorialData::tutorialId);
    f("steps", &TutorialData::steps);
}

}  // namespace game
