/*
 * Turns "click" and "key" script steps into actions that feed the engine's WindowInput. Each
 * parser checks its fields at once and returns either a message or, with the action set, an empty
 * string; the action runs later and answers the same way, with a message when WindowInput does not
 * take the event.
 */
#include "app/window_steps.h"

#include <algorithm>
#include <optional>

#include "engine/input/window_input.h"

namespace app {

namespace {

constexpr const char* kNoWindow = "needs a window; this run is headless";

std::optional<engine::WindowKey> KeyNamed(const nlohmann::json& name)
{
    if (!name.is_string()) return std::nullopt;
    const auto& names = engine::kWindowKeyNames;
    const auto it = std::find(names.begin(), names.end(), name.get<std::string>());
    if (it == names.end()) return std::nullopt;
    // The position in the name table is the key's value, so the table and WindowKey must keep the
    // same order: the fourth name becomes value 3.
    return static_cast<engine::WindowKey>(it - names.begin());
}

std::string KeyList()
{
    std::string list;
    for (const char* name : engine::kWindowKeyNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

}  // namespace

std::string ParseClick(const nlohmann::json& step, StepAction& action)
{
    const nlohmann::json& at = step["click"];
    if (!at.is_array() || at.size() != 2 || !IsFiniteNumber(at[0]) || !IsFiniteNumber(at[1]))
        return "\"click\" needs [x, y] window pixels";
    const glm::vec2 point{at[0].get<float>(), at[1].get<float>()};
    action = [point](engine::Engine& engine) {
        return engine.Get<engine::WindowInput>().Click(point) ? std::string() : std::string("a click ") + kNoWindow;
    };
    return {};
}

std::string ParseKey(const nlohmann::json& step, StepAction& action)
{
    const std::optional<engine::WindowKey> key = KeyNamed(step["key"]);
    if (!key) return "\"key\" needs one of " + KeyList();
    const bool holds = step.contains("down");
    if (holds && !step["down"].is_boolean()) return "\"down\" needs true or false";
    // Testing holds first avoids indexing a const json by a key it lacks.
    const bool down = holds && step["down"].get<bool>();
    // For a tap, the release is sent only if the press was taken; with "down" present, just the
    // one event goes out.
    action = [key = *key, holds, down](engine::Engine& engine) {
        const auto& window = engine.Get<engine::WindowInput>();
        // A tap goes down and up at once.
        const bool sent = holds ? window.Key(key, down) : window.Key(key, true) && window.Key(key, false);
        return sent ? std::string() : std::string("a key ") + kNoWindow;
    };
    return {};
}

}  // namespace app
