/*
 * Turns text keys, times and prices into the strings the staff panels display, falling back to the
 * key itself when no engine is running or the texts cannot be loaded.
 */
#include "game/systems/worker/worker_texts.h"

#include <cmath>
#include <cstdio>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/ui/localized_text.h"

namespace game::WorkerTexts {

std::string Lookup(const std::string& key)
{
    if (!engine::Engine::HasCurrent()) return key;
    try {
        return engine::LookUpText(key);
    } catch (const engine::ContentLoadError&) {
        // No texts file (a test's content): the key stands in.
        return key;
    }
}

std::string Countdown(float seconds)
{
    // NaN, infinite and negative times all count as zero, which keeps the integer casts below
    // defined. 125.7 gives 2 minutes and 5 seconds, "02:05".
    const double t = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    const long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const long long secs = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, secs);
    return text;
}

std::string Price(int amount) { return std::to_string(amount); }

}  // namespace game::WorkerTexts
