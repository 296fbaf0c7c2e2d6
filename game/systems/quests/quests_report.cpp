// The run report's "quests" member: the week's stars, every live quest and
// each chest's claim.
#include "game/report/report.h"
#include "game/systems/quests/weekly_quest_manager.h"
#include "game/systems/quests/weekly_quest_star_ui_item.h"

namespace game {

namespace {

void WriteQuests(nlohmann::json& report)
{
    const WeeklyQuestManager* board = WeeklyQuestManager::instance.get();
    if (!board) {
        // Null marks a run without a board; a board with no live quests gives an empty array
        // instead.
        report["quests"] = nullptr;
        return;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& quest : board->activeQuests)
        rows.push_back({{"id", quest->questId},
                        {"current", quest->currentAmount},
                        {"target", quest->targetAmount},
                        {"claimed", quest->isRewardClaimed}});
    nlohmann::json chests = nlohmann::json::array();
    // An empty chest entry is written as false, so positions still match starUiItems.
    for (const auto& chest : board->starUiItems) chests.push_back(chest && chest->isRewardClaimed);
    report["quests"] = {{"stars", board->totalStars}, {"rows", rows}, {"chests", chests}};
}

// Constructed during static initialization with a pointer to the writer; no code here calls
// WriteQuests directly.
const ReportSection section(&WriteQuests);

}  // namespace

}  // namespace game
