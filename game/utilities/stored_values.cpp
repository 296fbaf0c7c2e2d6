#include "game/utilities/stored_values.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "engine/storage/prefs.h"

namespace game {

namespace {

template <class T>
void TellClamped(std::string_view key, T stored, T used)
{
    std::cerr << "prefs: the stored value of '" << key << "' (" << stored << ") is outside what the game can hold; using "
              << used << '\n';
}

}  // namespace

int LoadStoredInt(engine::Prefs& prefs, std::string_view key, int lowest, int highest, int absent)
{
    const int stored = prefs.GetInt(key, absent);
    const int used = std::clamp(stored, lowest, highest);
    if (used == stored) return stored;
    TellClamped(key, stored, used);
    prefs.SetInt(key, used);
    return used;
}

float LoadStoredFloat(engine::Prefs& prefs, std::string_view key, float lowest, float highest, float absent)
{
    const float stored = prefs.GetFloat(key, absent);
    const float used = std::isnan(stored) ? lowest : std::clamp(stored, lowest, highest);
    if (used == stored) return stored;
    TellClamped(key, stored, used);
    prefs.SetFloat(key, used);
    return used;
}

}  // namespace game
