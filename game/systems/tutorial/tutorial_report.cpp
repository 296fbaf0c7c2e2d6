// The run report's tutorial member: the tutorial's id, the step reached,
// whether it has ended, and the banner's text as the player reads it.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/report/report.h"
#include "game/systems/tutorial/quest_controller.h"
#include "game/systems/tutorial/tutorial_controller.h"

namespace game {

namespace {

void WriteTutorial(nlohmann::json& report)
{
    const TutorialController* tutorial = TutorialController::Instance.get();
    const QuestController* banner = QuestController::instance.get();
    nlohmann::json member = {{"id", ""}, {"step", 0}, {"completed", false}, {"banner", ""}};
    if (tutorial) {
        engine::Prefs& prefs = engine::Engine::Current().Get<engine::Prefs>();
        member["id"] = tutorial->tutorialId();
        member["step"] =
            tutorial->restored() ? tutorial->currentStepIndex : std::max(0, prefs.GetInt(tutorial->GetStepKey(), 0));
        member["completed"] = prefs.GetInt(tutorial->GetCompleteKey(), 0) == 1;
    }
    if (banner) member["banner"] = banner->shownText();
    report["tutorial"] = member;
}

const ReportSection tutorialSection(&WriteTutorial);

}  // namespace

}  // namespace game
