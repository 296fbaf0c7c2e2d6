/*
 * Keeps moments as date text in the preferences and measures the time between two of them.
 */
#include "game/utilities/stored_moment.h"

#include <iostream>
#include <string>

#include "engine/clock/date_text.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"

namespace game {

std::optional<Moment> LoadStoredMoment(engine::Engine& engine, std::string_view key)
{
    auto& prefs = engine.Get<engine::Prefs>();
    // A missing key returns without a message; only text that fails to parse is told, and that
    // text stays stored until StoreMoment overwrites it.
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key);
    if (const auto moment = engine::ParseDate(text)) return moment;
    std::cerr << "concourse: the stored " << key << " \"" << text << "\" is not a date; it starts afresh\n";
    return std::nullopt;
}

void StoreMoment(engine::Engine& engine, std::string_view key, Moment moment)
{
    engine.Get<engine::Prefs>().SetString(key, engine::FormatDate(moment));
}

double SecondsBetween(Moment from, Moment to)
{
    // Converting to double before subtracting avoids tick overflow; at 1.7e9 seconds since 1970 a
    // double still resolves less than a microsecond.
    const auto sinceEpoch = [](Moment m) { return std::chrono::duration<double>(m.time_since_epoch()).count(); };
    return sinceEpoch(to) - sinceEpoch(from);
}

double HoursBetween(Moment from, Moment to) { return SecondsBetween(from, to) / 3600.0; }

}  // namespace game
