#pragma once
// Input scripts for runs without a window: a JSON array of steps, each at a
// game time in seconds, applied before the first frame that starts at or
// after that time. Objects are named by their path in the scene.
//
//   {"at": 0.5, "stick": [0, 1]}                              hold the stick; [0, 0] lets go
//   {"at": 3, "press": "HUD/SettingsButton"}                  press a button
//   {"at": 4, "toggle": "HUD/Settings/Sound", "value": false} set a toggle
//   {"at": 4, "slider": "HUD/Settings/Music", "value": 0.5}   set a slider
//   {"at": 5, "walkTo": "Game/BuyZones/Xray", "within": 0.5}  walk there by the stick (walk_to.h)
//   {"at": 6, "click": [270, 480]}                          click in the window (window_steps.h)
//   {"at": 7, "key": "Escape"}                              press a key in the window
//
// A malformed file (bad JSON, a step that is not an object, a missing or
// negative "at", an unknown kind, a wrong value) fails to load. A step whose
// object is missing when it comes due fails the run. Both messages name the
// step. New kinds join with RegisterStepKind.
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace app {

// Performs a step; returns an error message, or "" when it went well.
using StepAction = std::function<std::string(engine::Engine&)>;
// Reads a step of its kind; returns an error message or fills `action`.
using StepParser = std::function<std::string(const nlohmann::json& step, StepAction& action)>;

// Adds a step kind, known by the member that names it ("stick", "press", ...).
void RegisterStepKind(const std::string& member, StepParser parser);
// For parsers: a number, and a finite one.
bool IsFiniteNumber(const nlohmann::json& j);

class InputScript {
public:
    struct Step {
        double at = 0.0;
        // "step 3 (press)", for messages.
        std::string label;
        StepAction action;
    };

    struct LoadResult;
    static LoadResult Load(const std::filesystem::path& file);
    static LoadResult Parse(const nlohmann::json& steps);

    // Applies every step due at `gameTime`, in order; stops at the first
    // failure and returns its message ("" when all went well).
    std::string ApplyDue(engine::Engine& engine, double gameTime);
    bool finished() const { return next_ >= steps_.size(); }
    size_t stepCount() const { return steps_.size(); }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

struct InputScript::LoadResult {
    InputScript script;
    std::string error;
};

}  // namespace app
