#pragma once
// The seconds left of every running timed reward, as kept in
// "rewardedData.json": {"rewardedSave": [{"title": ..., "remainingTime": ...}]}.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

struct RewardedSaveData {
    std::string title;
    float remainingTime = 0.0f;

    bool operator==(const RewardedSaveData&) const = default;
};

struct RewardedSaveFile {
    static constexpr const char* kFileName = "rewardedData.json";

    // In first-saved order, one record per title.
    std::vector<RewardedSaveData> rewardedSave;

    // Records `duration` seconds under `title`: records at or below 0 go,
    // the title's own with them when `duration` is not above 0; a new title
    // is appended.
    void Record(const std::string& title, float duration);
    // Drops what a read file may hold that no save writes: a time that is
    // not a finite number, a title already seen. Gives how many went.
    size_t DropUnusable();
};

void from_json(const nlohmann::json& j, RewardedSaveData& record);
void to_json(nlohmann::json& j, const RewardedSaveData& record);
void from_json(const nlohmann::json& j, RewardedSaveFile& file);
void to_json(nlohmann::json& j, const RewardedSaveFile& file);

}  // namespace game
