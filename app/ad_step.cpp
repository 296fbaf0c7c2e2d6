/*
 * Turns an ad step into an action that hands its word to the engine's ad script when due.
 */
#include "app/ad_step.h"

#include "engine/ads/ad_service.h"

namespace app {

std::string ParseAdStep(const nlohmann::json& step, StepAction& action)
{
    const nlohmann::json& value = step["ad"];
    // A scratch script tries the word, so a bad one fails at load.
    engine::ads::AdScript probe;
    if (!value.is_string() || !probe.Apply(value.get<std::string>()))
        return "\"ad\" needs one of \"fill\", \"fail\", \"pay\" or \"close\"";
    const std::string word = value.get<std::string>();
    action = [word](engine::Engine& engine) {
        engine.Get<engine::ads::AdService>().script().Apply(word);
        return std::string();
    };
    return {};
}

}  // namespace app
