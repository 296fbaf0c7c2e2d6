/*
 * Reads numbers from preferences and save files and forces them into the caller's range. The
 * preference readers also write a corrected value back, while the save readers only return it.
 */
#include "game/utilities/stored_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/storage/prefs.h"

namespace game {

namespace {

template <class T>
std::string Text(const T& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// `store` is where the value was read: "prefs" or a save file's name.
void TellClamped(std::string_view store, std::string_view key, const std::string& stored, const std::string& used)
{
    std::cerr << store << ": the stored value of '" << key << "' (" << stored
              << ") is outside what the game can hold; using " << used << '\n';
}

// The number's whole part, past long long's range its edge.
long long WholePart(const nlohmann::json& value)
{
    constexpr double kPastLongLong = 9223372036854775808.0;  // 2^63
    // Capped before the cast, since 2^63 cast directly would turn into the most negative number.
    if (value.is_number_unsigned()) return static_cast<long long>(std::min<unsigned long long>(value.get<unsigned long long>(), LLONG_MAX));
    if (value.is_number_integer()) return value.get<long long>();
    if (!value.is_number_float()) return value.get<int>();
    const double number = value.get<double>();
    // Written as a negation so that NaN, which fails every comparison, also lands here and later
    // clamps to `lowest`.
    if (!(number > -kPastLongLong)) return LLONG_MIN;
    if (number >= kPastLongLong) return LLONG_MAX;
    return static_cast<long long>(number);
}

}  // namespace

// `lowest` must not exceed `highest`, as std::clamp requires. `absent` goes through the same
// clamp, so a default outside the range would be reported and stored too.
int LoadStoredInt(engine::Prefs& prefs, std::string_view key, int lowest, int highest, int absent)
{
    const int stored = prefs.GetInt(key, absent);
    const int used = std::clamp(stored, lowest, highest);
    if (used == stored) return stored;
    TellClamped("prefs", key, Text(stored), Text(used));
    prefs.SetInt(key, used);
    return used;
}

float LoadStoredFloat(engine::Prefs& prefs, std::string_view key, float lowest, float highest, float absent)
{
    const float stored = prefs.GetFloat(key, absent);
    const float used = ClampSaved(stored, "prefs", key, lowest, highest);
    // NaN differs from every number, so it is replaced in the store as well.
    if (used != stored) prefs.SetFloat(key, used);
    return used;
}

int LoadSavedInt(const nlohmann::json& value, std::string_view file, std::string_view key, int lowest, int highest)
{
    const long long whole = WholePart(value);
    // With a range of 0 to 100, 2.9 becomes 2 without a message, while 1e300 becomes LLONG_MAX,
    // then 100, and is told.
    const long long used = std::clamp<long long>(whole, lowest, highest);
    if (used != whole) TellClamped(file, key, value.dump(), Text(used));
    return static_cast<int>(used);
}

float ClampSaved(float value, std::string_view file, std::string_view key, float lowest, float highest)
{
    // std::clamp would hand NaN back unchanged, because both of its comparisons are false.
    const float used = std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
    if (used != value) TellClamped(file, key, Text(value), Text(used));
    return used;
}

}  // namespace game
