/*
 * Keeps the list of saved reward times and converts it to and from JSON. Record maintains the list
 * during play. After a read, DropUnusable has to run, because the conversion lets an oversized
 * time through as infinity and leaves its removal to that step. Writing goes through Shortest, so
 * times reach the file as short decimals.
 */
#include "game/systems/offers/rewarded_save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/storage/json_file.h"

namespace game {

void RewardedSaveFile::Record(const std::string& title, float duration)
{
    // DropUnusable lets finite times of 0 or less through, so such records from a file last until
    // this sweep.
    std::erase_if(rewardedSave, [](const RewardedSaveData& r) { return r.remainingTime <= 0.0f; });
    const auto own = std::find_if(rewardedSave.begin(), rewardedSave.end(),
                                  [&title](const RewardedSaveData& r) { return r.title == title; });
    if (own != rewardedSave.end()) {
        if (duration > 0.0f)
            own->remainingTime = duration;
        else
            rewardedSave.erase(own);
        return;
    }
    if (duration > 0.0f) rewardedSave.push_back({title, duration});
}

size_t RewardedSaveFile::DropUnusable()
{
    std::set<std::string> seen;
    return std::erase_if(rewardedSave, [&seen](const RewardedSaveData& r) {
        // The time is tested first, so a record with a bad time does not mark its title as seen:
        // infinity followed by 30 under one title leaves the 30.
        return !std::isfinite(r.remainingTime) || !seen.insert(r.title).second;
    });
}

namespace {

// Read as a double: a number past the float range becomes infinite, which
// DropUnusable then removes.
float ToSeconds(double seconds)
{
    // Converting a double beyond the float range is undefined behaviour, so the range is tested
    // before the cast.
    if (std::fabs(seconds) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(seconds);
}

// The double that prints as the float's shortest round-trip text (172.5, 0.1).
double Shortest(float value)
{
    // Widening the float directly would write 0.1 as 0.10000000149011612; going through its
    // shortest text gives the double that prints as 0.1.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double out = 0.0;
    std::from_chars(text.data(), end, out);
    return out;
}

}  // namespace

void from_json(const nlohmann::json& j, RewardedSaveData& record)
{
    double seconds = record.remainingTime;
    engine::ReadMember(j, "title", record.title);
    engine::ReadMember(j, "remainingTime", seconds);
    record.remainingTime = ToSeconds(seconds);
}

void to_json(nlohmann::json& j, const RewardedSaveData& record)
{
    j = {{"title", record.title}, {"remainingTime", Shortest(record.remainingTime)}};
}

void from_json(const nlohmann::json& j, RewardedSaveFile& file) { engine::ReadMember(j, "rewardedSave", file.rewardedSave); }

void to_json(nlohmann::json& j, const RewardedSaveFile& file) { j = {{"rewardedSave", file.rewardedSave}}; }

}  // namespace game
