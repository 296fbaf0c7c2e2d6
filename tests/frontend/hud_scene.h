#pragma once
// The game scene as it loads, over a data folder of its own, with the parts
// of panels that code adds later (worker cards, quest rows, calendar days,
// slots, skins, boost rows) instantiated under the HUD once each, and one
// frame played so every part has started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/scenes/scenes.h"

namespace testing_support {

// The templates code instantiates by a field naming them, whose root is a UI element.
inline std::set<std::string> PanelPartTemplates()
{
    const std::filesystem::path root = CONCOURSE_CONTENT_DIR;
    const std::regex named(R"re("([A-Za-z_]+)": "(templates/[^"]+\.json)")re");
    std::set<std::string> parts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / "templates")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
            if ((*it)[1] == "template") continue;
            std::ifstream part(root / (*it)[2].str());
            const auto j = nlohmann::json::parse(part, nullptr, false);
            for (const auto& component : j.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "RectTransform") parts.insert((*it)[2]);
        }
    }
    return parts;
}

class HudScene : public ::testing::Test {
protected:
    static constexpr int kGameScene = 1;

    HudScene() : engine(Options(dir.path()))
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Scenes>().Load(kGameScene);
        engine::Object* hud = engine.Find("HUD");
        for (const std::string& part : PanelPartTemplates())
            parts.push_back(engine.Get<engine::Content>().Instantiate(engine::Template{part}, &hud->transform()));
        engine.Step(1.0f / 60.0f);
    }

    static engine::EngineOptions Options(const std::filesystem::path& data)
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        o.dataDir = data;
        return o;
    }

    TempDir dir;
    engine::Engine engine;
    // The parts' own instances, as their templates make them.
    std::vector<engine::Object*> parts;
};

}  // namespace testing_support
