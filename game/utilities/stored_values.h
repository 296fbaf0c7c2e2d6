#pragma once
// Values read back from the preferences store or a save file are outside
// input: the file can hold anything. Each reader gives the range the game can
// hold; a value outside it is clamped and told on stderr with its key (a
// preference is also stored back at once).
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Prefs;
}

namespace game {

// The largest count of units a float holds exactly (2^24).
constexpr int kMaxStoredUnits = 1 << 24;

// The stored int at key, or absent when there is none (or of another kind).
int LoadStoredInt(engine::Prefs& prefs, std::string_view key, int lowest, int highest, int absent);
// The same for a float; a value that is not a number reads as lowest.
float LoadStoredFloat(engine::Prefs& prefs, std::string_view key, float lowest, float highest, float absent);

// A number read from a save file for an int in [lowest, highest]: a fraction
// keeps its whole part, and a number outside (however far) is clamped and
// told with the file and the key. A boolean reads as 0 or 1; any other type
// throws nlohmann::json::type_error, as a wrong type in a save does.
int LoadSavedInt(const nlohmann::json& value, std::string_view file, std::string_view key, int lowest, int highest);
// Seconds or another amount read from a save file, clamped into [lowest, highest] the same way.
float ClampSaved(float value, std::string_view file, std::string_view key, float lowest, float highest);

}  // namespace game
