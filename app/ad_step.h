#pragma once
// Input-script step for the simulated ad network:
//   {"at": t, "ad": "fill" | "fail" | "pay" | "close"}
// sets what loads (fill or fail) and shows (pay or close early) do from then on.
#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"

namespace app {

std::string ParseAdStep(const nlohmann::json& step, StepAction& action);

}  // namespace app
