#pragma once
// Input-script steps that go through the window as a player's mouse and keys
// would (engine/input/window_input.h):
//   {"at": t, "click": [x, y]}              a left click at window pixels (y down)
//   {"at": t, "key": "Escape"}              a key pressed and let go
//   {"at": t, "key": "Up", "down": true}    held until a step with "down": false
// Keys: Escape, Up, Down, Left, Right, W, A, S, D. In a headless run such a
// step fails the run: there is no window to take it.
#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"

namespace app {

std::string ParseClick(const nlohmann::json& step, StepAction& action);
std::string ParseKey(const nlohmann::json& step, StepAction& action);

}  // namespace app
