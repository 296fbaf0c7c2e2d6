#pragma once
// Report helpers for the stations: each station writes its own member of
// "stations" from its own report section, e.g.
//   StationsMember(report, "xray") = {{"queue", 2}, {"scanned", 7}};
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

namespace game {

inline nlohmann::json& StationsMember(nlohmann::json& report, const char* station)
{
    return report["stations"][station];
}

// The first component of type T in the running scene, or none.
template <class T>
T* FindInScene()
{
    if (!engine::Engine::HasCurrent()) return nullptr;
    for (engine::Component* c : engine::Engine::Current().components())
        if (auto* found = dynamic_cast<T*>(c)) return found;
    return nullptr;
}

}  // namespace game
