/*
 * Turns the weekly board's saved state into JSON text and back. On load the start date gives two
 * values, its instant and the offset it was written with, because FormatStartDate needs both to
 * produce the same local time again. On save WeeklyQuestSaveWriter::Text updates the tree it keeps
 * between calls and hands it to writer_. Quests are read and stored under one set of keys, so a
 * renamed key must change in both directions.
 */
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
    // Searching from the 'T' skips the hyphens of the date. For "2024-03-14T00:00:00-05:30" the
    // sign found is the last '-', sscanf reads 5 and 30, and the result is -330 minutes. "Z" has
    // no sign and gives 0.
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
    // An absent key leaves the optional untouched, so "no list" stays distinct from an empty list.
    if (j.contains("claimedRewards")) {
        std::vector<bool> flags;
        engine::ReadMember(j, "claimedRewards", flags);
        save.claimedRewards = std::move(flags);
    }
    engine::ReadMember(j, "activeQuests", save.activeQuests);
}

void StoreValue(nlohmann::ordered_json& j, const SerializableQuestData& quest)
{
    engine::StoreMember(j, "questId", quest.questId);
    engine::StoreMember(j, "questName", quest.questName);
    engine::StoreMember(j, "currentAmount", quest.currentAmount);
    engine::StoreMember(j, "targetAmount", quest.targetAmount);
    engine::StoreMember(j, "isRewardClaimed", quest.isRewardClaimed);
    engine::StoreMember(j, "dayIndex", quest.dayIndex);
}

std::string_view WeeklyQuestSaveWriter::Text(const WeeklyQuestSaveData& save)
{
    static const std::vector<bool> kNoChests;
    const StartDate start{save.startDate, save.startOffset};
    // The offset is compared too, since one instant reads differently under another offset. An
    // empty optional equals no start, so the first call formats the text.
    if (formattedStart_ != start) {
        engine::StoreMember(tree_, "startDate", FormatStartDate(save.startDate, save.startOffset));
        formattedStart_ = start;
    }
    engine::StoreMember(tree_, "totalStars", save.totalStars);
    engine::StoreMember(tree_, "claimedRewards", save.claimedRewards ? *save.claimedRewards : kNoChests);
    engine::StoreMember(tree_, "activeQuests", save.activeQuests);
    return writer_.Text(tree_);
}

std::string FormatStartDate(std::chrono::system_clock::time_point utc, std::chrono::minutes offset)
{
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
    // Rounding down keeps the remainder non-negative before 1970 too: -0.25 s becomes second -1
    // plus 7500000 ticks, written ".7500000".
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
