#pragma once
// What the simulated advertising network answers, set by its settings file
// (data/ad_provider.json), by input scripts and by tests:
//   {"load": "fill" | "fail", "show": "pay" | "close", "latencyFrames": 1}
#include <nlohmann/json.hpp>
#include <string>

namespace engine::ads {

enum class LoadOutcome { Fill, Fail };
// A shown ad is watched to its reward and closed, or closed early.
enum class ShowOutcome { Pay, Close };

struct AdScript {
    static constexpr const char* kSettingsFile = "data/ad_provider.json";

    LoadOutcome load = LoadOutcome::Fill;
    ShowOutcome show = ShowOutcome::Pay;
    // Loads complete this many frames after the request (at least one).
    int latencyFrames = 1;
    // Tests only: the earned-reward callback comes twice.
    bool repeatEarned = false;

    // Applies "fill", "fail", "pay" or "close"; false for any other word.
    bool Apply(const std::string& word);
    // Reads a settings object; returns an error message, or "" when it is sound.
    std::string Read(const nlohmann::json& settings);
};

}  // namespace engine::ads
