#include "game/systems/quests/weekly_quest_save.h"

#include <cstdio>

#include "engine/clock/date_text.h"
#include "engine/storage/json_file.h"

namespace game {

namespace {

// The offset written after the time: "+01:00", "-05:30" or "Z".
std::chrono::minutes OffsetOf(const std::string& text)
{
    const size_t timeStart = text.find('T');
    if (timeStart == std::string::npos) return std::chrono::minutes(0);
    const size_t sign = text.find_first_of("+-", timeStart);
    if (sign == std::string::npos) return std::chrono::minutes(0);
    int hours = 0;
    int minutes = 0;
    std::sscanf(text.c_str() + sign + 1, "%2d:%2d", &hours, &minutes);
    const int total = hours * 60 + minutes;
    return std::chrono::minutes(text[sign] == '-' ? -total : total);
}

}  // namespace

void from_json(const nlohmann::json& j, SerializableQuestData& quest)
{
    engine::ReadMember(j, "questId", quest.questId);
    engine::ReadMember(j, "questName", quest.questName);
    engine::ReadMember(j, "currentAmount", quest.currentAmount);
    engine::ReadMember(j, "targetAmount", quest.targetAmount);
    engine::ReadMember(j, "isRewardClaimed", quest.isRewardClaimed);
    engine::ReadMember(j, "dayIndex", quest.dayIndex);
}

void from_json(const nlohmann::json& j, WeeklyQuestSaveData& save)
{
    std::string startText;
    engine::ReadMember(j, "startDate", startText);
    const auto start = engine::ParseDate(startText);
    if (!start) engine::json_file_detail::ThrowWrongType(j, "'startDate' must be an ISO 8601 date");
    save.startDate = *start;
    save.startOffset = OffsetOf(startText);
    engine::ReadMember(j, "totalStars", save.totalStars);
    if (j.contains("claimedRewards")) {
        std::vector<bool> flags;
        engine::ReadMember(j, "claimedRewards", flags);
        save.claimedRewards = std::move(flags);
    }
    engine::ReadMember(j, "activeQuests", save.activeQuests);
}

nlohmann::ordered_json ToJson(const WeeklyQuestSaveData& save)
{
    nlohmann::ordered_json quests = nlohmann::ordered_json::array();
    for (const SerializableQuestData& q : save.activeQuests)
        quests.push_back({{"questId", q.questId},
                          {"questName", q.questName},
                          {"currentAmount", q.currentAmount},
                          {"targetAmount", q.targetAmount},
                          {"isRewardClaimed", q.isRewardClaimed},
                          {"dayIndex", q.dayIndex}});
    nlohmann::ordered_json j;
    j["startDate"] = FormatStartDate(save.startDate, save.startOffset);
    j["totalStars"] = save.totalStars;
    j["claimedRewards"] = save.claimedRewards.value_or(std::vector<bool>{});
    j["activeQuests"] = quests;
    return j;
}

std::string FormatStartDate(std::chrono::system_clock::time_point utc, std::chrono::minutes offset)
{
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
    const auto second = std::chrono::floor<std::chrono::seconds>(utc);
    const long long ticks = std::chrono::duration_cast<Ticks>(utc - second).count();
    std::string text = engine::FormatIso8601(second, offset);
    char fraction[24];
    std::snprintf(fraction, sizeof fraction, ".%07lld", ticks);
    // After "YYYY-MM-DDTHH:MM:SS".
    text.insert(19, fraction);
    return text;
}

}  // namespace game
