/*
 * Computes a quest's bar fraction, binds its scene fields and builds its saved id.
 */
#include "game/systems/quests/weekly_quest_data.h"

#include <algorithm>

#include "engine/content/content.h"

namespace game {

float WeeklyQuestData::Progress() const
{
    // Also keeps the division below from a zero divisor. With a target of 10, a count of 15 gives
    // 1.0, not 1.5.
    if (targetAmount <= 0) return 1.0f;
    return std::clamp(static_cast<float>(currentAmount) / static_cast<float>(targetAmount), 0.0f, 1.0f);
}

void WeeklyQuestData::DeclareFields(engine::FieldTable<WeeklyQuestData>& f)
{
    f("quest", &WeeklyQuestData::quest);
    f("targetAmount", &WeeklyQuestData::targetAmount);
}

void DailyQuests::DeclareFields(engine::FieldTable<DailyQuests>& f) { f("quests", &DailyQuests::quests); }

std::string QuestId(const WeeklyQuestSO& quest, int dayIndex)
{
    return quest.AssetName() + "-" + std::to_string(dayIndex);
}

}  // namespace game
