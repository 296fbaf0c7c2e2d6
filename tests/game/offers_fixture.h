#pragma once
// Whole game runs for the offer zones: an input script walks to a zone and
// presses the offer panel's buttons, as a player would. Times in scripts are
// game times; the game scene starts a few seconds in, and the first money
// zone shows 25 s after that.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scripted_session.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"

namespace offers_test {

struct OfferRun {
    nlohmann::json report;
    // Game time at which the game scene (and its offer cycle) started.
    double sceneStart = -1.0;
};

using EngineHook = std::function<void(engine::Engine&)>;

// `before` runs before the first frame; `each` after every frame once the
// game scene is up. The content is the game's own unless given.
inline OfferRun Play(const std::filesystem::path& data, const std::string& script, double seconds,
                     const EngineHook& before = {}, const std::function<void(engine::Engine&, double sinceStart)>& each = {},
                     const std::filesystem::path& content = CONCOURSE_CONTENT_DIR)
{
    testing_support::ScriptedSession session(data, content);
    engine::Engine& engine = session.engine();
    if (before) before(engine);
    OfferRun run;
    session.Play(script, seconds, [&] {
        if (run.sceneStart < 0.0 && engine.Find("Game/Offers")) run.sceneStart = engine.time().time;
        if (run.sceneStart >= 0.0 && each) each(engine, engine.time().time - run.sceneStart);
    });
    run.report = session.Report();
    return run;
}

inline EngineHook SetInts(std::map<std::string, int> values)
{
    return [values](engine::Engine& engine) {
        for (const auto& [key, value] : values) engine.Get<engine::Prefs>().SetInt(key, value);
    };
}

inline const nlohmann::json* Zone(const nlohmann::json& report, const std::string& path)
{
    for (const nlohmann::json& zone : report["offers"]["zones"])
        if (zone["name"] == path) return &zone;
    return nullptr;
}

inline const nlohmann::json* Boost(const nlohmann::json& report, const std::string& title)
{
    for (const nlohmann::json& boost : report["offers"]["boosts"])
        if (boost["title"] == title) return &boost;
    return nullptr;
}

}  // namespace offers_test
