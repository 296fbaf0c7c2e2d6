#pragma once
// The weekly quest board's save file, weeklyQuests.json: the week's start
// (a local midnight, as ISO 8601 text with seven fraction digits and the
// local offset), the stars, each chest's claim flag and the live quests.
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/json_text_writer.h"

namespace game {

struct SerializableQuestData {
    std::string questId;
    // The definition's asset name.
    std::string questName;
    int currentAmount = 0;
    int targetAmount = 0;
    bool isRewardClaimed = false;
    int dayIndex = 0;
};

struct WeeklyQuestSaveData {
    std::chrono::system_clock::time_point startDate;
    // The local offset startDate was written with.
    std::chrono::minutes startOffset{0};
    int totalStars = 0;
    // Absent in the file: every chest unclaimed.
    std::optional<std::vector<bool>> claimedRewards;
    std::vector<SerializableQuestData> activeQuests;
};

// Throws nlohmann::json::type_error on a wrong type or a start date that is
// not ISO 8601 text.
void from_json(const nlohmann::json& j, SerializableQuestData& quest);
void from_json(const nlohmann::json& j, WeeklyQuestSaveData& save);
void StoreValue(nlohmann::ordered_json& j, const SerializableQuestData& quest);

// The file's text, keys in the file's order. Keeps the tree and the text
// from save to save, so saving a quest's progress allocates nothing.
class WeeklyQuestSaveWriter {
public:
    std::string_view Text(const WeeklyQuestSaveData& save);

private:
    using StartDate = std::pair<std::chrono::system_clock::time_point, std::chrono::minutes>;

    nlohmann::ordered_json tree_;
    // The start the tree's text was formatted from.
    std::optional<StartDate> formattedStart_;
    engine::JsonTextWriter writer_{2};
};

// "2024-03-14T00:00:00.0000000+01:00": the local time at offset with seven
// fraction digits, then the offset.
std::string FormatStartDate(std::chrono::system_clock::time_point utc, std::chrono::minutes offset);

}  // namespace game
