/*
 * Turns words and JSON settings into the network's scripted behaviour; Read checks each setting
 * and stores the outcome words through Apply.
 */
#include "engine/ads/ad_script.h"

namespace engine::ads {

bool AdScript::Apply(const std::string& word)
{
    if (word == "fill") load = LoadOutcome::Fill;
    else if (word == "fail") load = LoadOutcome::Fail;
    else if (word == "pay") show = ShowOutcome::Pay;
    else if (word == "close") show = ShowOutcome::Close;
    else return false;
    return true;
}

// Missing keys keep their current values and unknown keys are ignored. Fields are applied as they
// are checked, so {"load": "fail", "latencyFrames": 0} returns an error with load already set to
// Fail.
std::string AdScript::Read(const nlohmann::json& settings)
{
    if (!settings.is_object()) return "expected an object";
    if (settings.contains("load")) {
        const auto& v = settings["load"];
        if (!v.is_string() || (v != "fill" && v != "fail")) return "\"load\" must be \"fill\" or \"fail\"";
        Apply(v.get<std::string>());
    }
    if (settings.contains("show")) {
        const auto& v = settings["show"];
        if (!v.is_string() || (v != "pay" && v != "close")) return "\"show\" must be \"pay\" or \"close\"";
        Apply(v.get<std::string>());
    }
    if (settings.contains("latencyFrames")) {
        const auto& v = settings["latencyFrames"];
        // The range is tested before narrowing to int: 600 passes, while 601 and 1.5 are refused.
        if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 600)
            return "\"latencyFrames\" must be a whole number from 1 to 600";
        latencyFrames = v.get<int>();
    }
    return {};
}

}  // namespace engine::ads
