#pragma once
// The HUD and the wallet as the game scene builds them, over a data folder of
// its own, with the panels driven by input-script presses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/temp_dir.h"
#include "app/input_script.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"

class HudPanelTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    HudPanelTest() : engine(Options(dir.path())) { engine.Get<engine::Device>().SetLogEnabled(false); }

    static engine::EngineOptions Options(const std::filesystem::path& data)
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        o.dataDir = data;
        return o;
    }

    // Objects wake as they are built; starts run in the first frame.
    void Instantiate()
    {
        auto& content = engine.Get<engine::Content>();
        engine::Object* hud = content.Instantiate({"templates/hud/hud.json"});
        content.Instantiate({"templates/money/wallet.json"}, &hud->transform());
    }
    void Build()
    {
        Instantiate();
        Steps(1);
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }
    // A press step of an input script, as a run would play it, then a frame.
    void Press(const std::string& path)
    {
        auto loaded = app::InputScript::Parse(nlohmann::json::array({{{"at", 0}, {"press", path}}}));
        ASSERT_EQ(loaded.error, "");
        EXPECT_EQ(loaded.script.ApplyDue(engine, engine.time().time), "") << path;
        Steps(1);
    }
    bool Shown(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        return o ? o->GetComponent<engine::Text>()->text() : "<no " + path + ">";
    }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    std::filesystem::path File(const std::string& name) const { return dir.path() / name; }
    void Plant(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    nlohmann::json ReadJson(const std::string& name) const { return nlohmann::json::parse(Read(name), nullptr, false); }

    testing_support::TempDir dir;
    engine::Engine engine;
};
