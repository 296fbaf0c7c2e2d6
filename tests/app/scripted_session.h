#pragma once
// A whole game run driven by an input script, as `concourse --headless
// --input` plays it: a session over a data folder, the script's steps applied
// when due, one frame at a time. Callers read the engine and the report once
// the script has played.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_session.h"
#include "app/input_script.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"

namespace testing_support {

class ScriptedSession {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    // `language` is the device's, as `--language` gives it ("" for the system locale's).
    explicit ScriptedSession(const std::filesystem::path& data,
                             const std::filesystem::path& content = CONCOURSE_CONTENT_DIR,
                             const std::string& language = "")
        : session_(OptionsFor(data, content, language))
    {
        engine().Get<engine::Device>().SetLogEnabled(false);
    }

    engine::Engine& engine() { return session_.engine(); }
    nlohmann::json Report() { return session_.Report(); }

    // Plays the script until `seconds` of game time; a step that fails is a
    // test failure and ends the run. `afterFrame` runs after every frame.
    void Play(const std::string& script, double seconds, const std::function<void()>& afterFrame = {})
    {
        app::InputScript::LoadResult loaded = app::InputScript::Parse(nlohmann::json::parse(script));
        EXPECT_EQ(loaded.error, "");
        session_.Begin();
        while (engine().time().time < seconds) {
            const std::string error = loaded.script.ApplyDue(engine(), engine().time().time);
            EXPECT_EQ(error, "");
            if (!error.empty()) break;
            session_.Step(kDt);
            if (afterFrame) afterFrame();
        }
    }

private:
    static app::Options OptionsFor(const std::filesystem::path& data, const std::filesystem::path& content,
                                   const std::string& language)
    {
        app::Options options;
        options.contentDir = content;
        options.dataDir = data;
        options.language = language;
        return options;
    }

    app::GameSession session_;
};

}  // namespace testing_support
