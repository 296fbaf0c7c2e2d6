// The opening played on a Russian device, then each menu and panel opened:
// every text of the HUD and its panels, whatever code set it to, reads in
// Cyrillic. A Latin letter is an English word nobody looked up, but for the
// language buttons (each names its language in its own words), the game's
// name and the "x" of a count ("x3").
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "scripted_session.h"

namespace {

constexpr const char* kGameName = "Concourse";
constexpr int kFramesBetweenLooks = 60;
// The opening up to the train's first trip, then the upgrade pads, a hiring
// spot, the hire panel closed and the rating prompt put off (each stands
// above the menus), the menus, the settings and the skin shop.
constexpr double kOpeningUntil = 140.0;
constexpr double kSeconds = 210.0;
constexpr const char* kMenus = R"([
  {"at": 141, "walkTo": "Game/Upgrades/Upgrade", "within": 0.3},
  {"at": 161, "walkTo": "Game/Upgrades/Staff", "within": 0.3},
  {"at": 171, "walkTo": "Game/Stations/Xray/HiringSpot", "within": 0.3},
  {"at": 179, "press": "HUD/Hire/Window/Close"},
  {"at": 180, "press": "HUD/RateUs/Later"},
  {"at": 181, "press": "HUD/Inventory/MenuIcon"},
  {"at": 183, "press": "HUD/Inventory/Window/Close"},
  {"at": 184, "press": "HUD/Calendar/MenuIcon"},
  {"at": 186, "press": "HUD/Calendar/Window/Close"},
  {"at": 187, "press": "HUD/Quests/MenuButton"},
  {"at": 189, "press": "HUD/Quests/Board/Close"},
  {"at": 190, "press": "HUD/SettingsButton"},
  {"at": 192, "press": "HUD/Settings/Window/Close"},
  {"at": 193, "walkTo": "Game/SkinShop", "within": 0.3}
])";

std::string Script()
{
    std::ifstream opening(std::string(CONCOURSE_CONTENT_DIR) + "/scripts/first-minutes.json");
    nlohmann::json steps = nlohmann::json::array();
    for (const nlohmann::json& step : nlohmann::json::parse(opening))
        if (step["at"].get<double>() < kOpeningUntil) steps.push_back(step);
    for (const nlohmann::json& step : nlohmann::json::parse(kMenus)) steps.push_back(step);
    return steps.dump();
}

bool ReadsLatin(std::string text)
{
    for (size_t at = text.find(kGameName); at != std::string::npos; at = text.find(kGameName))
        text.erase(at, std::string_view(kGameName).size());
    text = std::regex_replace(text, std::regex("x[0-9]"), "");
    return std::regex_search(text, std::regex("[A-Za-z]"));
}

TEST(ShownWords, OnARussianDeviceEveryTextOfTheHudAndItsPanelsIsRussian)
{
    testing_support::TempDir dir;
    testing_support::ScriptedSession session(dir.path(), CONCOURSE_CONTENT_DIR, "Russian");
    engine::Engine& engine = session.engine();
    const std::regex languageButton("/Settings/Language/[A-Za-z]+/Label$");
    std::set<std::string> latin;
    std::set<std::string> shown;
    int frame = 0;
    session.Play(Script(), kSeconds, [&] {
        if (++frame % kFramesBetweenLooks != 0) return;
        for (engine::Component* c : engine.components()) {
            const auto* text = dynamic_cast<const engine::Text*>(c);
            if (!text || !text->isLive() || text->worldSpace || text->text().empty()) continue;
            const std::string path = text->object().path();
            if (!path.starts_with("HUD/")) continue;
            shown.insert(path);
            if (ReadsLatin(text->text()) && !std::regex_search(path, languageButton))
                latin.insert(path + ": \"" + text->text() + "\"");
        }
    });
    for (const std::string& text : latin) ADD_FAILURE() << text;
    // The run opened what it meant to: the banner, the rating prompt, the
    // upgrade menus, the hire panel and each menu.
    for (const char* path : {"HUD/Quest/Text", "HUD/RateUs/Title",
                             "HUD/UpgradeMenu/Upgrades/PlayerSpeed/Name", "HUD/UpgradeMenu/Staff/Employee/Name",
                             "HUD/Hire/Window/Name", "HUD/Inventory/Window/Title", "HUD/Calendar/Window/Title",
                             "HUD/Quests/Board/Window/Title", "HUD/Settings/Window/Title", "HUD/Skins/Window/Title"})
        EXPECT_TRUE(shown.contains(path)) << path;
}

}  // namespace
