#pragma once
// Values read back from the preferences store are outside input: the file
// can hold anything. Each reader gives the range the game can hold; a value
// outside it is clamped, stored back and told on stderr with its key.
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

}  // namespace game
