#pragma once
// One quest of the week: a template in the scene (definition and target) or
// a live quest with its progress. Live quests are shared between the board
// and its rows, which change them in place.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "game/utilities/shared_types.h"

namespace game {

struct WeeklyQuestData {
    const WeeklyQuestSO* quest = nullptr;
    // "{asset name}-{day}": saved and restored, never matched on.
    std::string questId;
    // Not capped at the target.
    int currentAmount = 0;
    int targetAmount = 0;
    bool isRewardClaimed = false;
    int dayIndex = 0;

    bool IsCompleted() const { return currentAmount >= targetAmount; }
    // 0 to 1; a target of 0 or less counts as done.
    float Progress() const;

    static void DeclareFields(engine::FieldTable<WeeklyQuestData>& f);
};

// The templates of one day.
struct DailyQuests {
    std::vector<WeeklyQuestData> quests;
    static void DeclareFields(engine::FieldTable<DailyQuests>& f);
};

std::string QuestId(const WeeklyQuestSO& quest, int dayIndex);

}  // namespace game
