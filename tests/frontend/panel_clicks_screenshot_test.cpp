// The HUD's panels under a virtual display with Mesa's software renderer,
// clicked through the window's own input path (a click at a window position)
// while the tutorial banner is up: each panel's close button closes it, and
// the HUD behind an open prompt takes no click and lies under its backdrop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "app/game_process.h"
#include "app/hub_progress.h"

namespace {

using nlohmann::json;

constexpr const char* kFirstMorning = "2027-01-04T09:00:00Z";
constexpr const char* kTwoHoursLater = "2027-01-04T11:00:00Z";
constexpr const char* kFirstStep = "Pick up your welcome gift";
constexpr int kHireStep = 17;
constexpr const char* kHireBanner = "Hire a check-in clerk: the first is free";

// Window pixels of a point on the 1080 x 1920 HUD, which fits the 540 x 960
// window at half size; canvas y counts up from the bottom.
json At(int canvasX, int canvasY) { return json::array({canvasX / 2, (1920 - canvasY) / 2}); }

const json kSettingsButton = At(1000, 1840);
const json kShopButton = At(80, 1840);
const json kInventoryIcon = At(80, 1700);
const json kCalendarIcon = At(80, 1560);
const json kTrophy = At(1000, 1710);

struct Rect {
    int x0, y0, x1, y1;
};
// The shop button and the trophy, a few pixels in from their edges.
constexpr Rect kShopButtonRect{20, 20, 60, 60};
constexpr Rect kTrophyRect{480, 85, 520, 125};

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    json report;
};

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The share of pixels in r with a channel brighter than a dimmed HUD button's.
double BrightShare(const Shot& s, Rect r)
{
    int bright = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const unsigned char* p = &s.rgb[(static_cast<size_t>(y) * s.width + x) * 3];
            bright += p[0] > 150 || p[1] > 150 || p[2] > 150;
        }
    return static_cast<double>(bright) / ((r.x1 - r.x0) * (r.y1 - r.y0));
}

const json* PanelNamed(const json& report, const std::string& name)
{
    for (const json& p : report["modalPanels"])
        if (p["name"] == name) return &p;
    return nullptr;
}

class PanelClicksScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    }

    // The menu icons the first buy zones reveal, and the check-in desk with its hiring spot.
    void PlantAHubWithItsMenus() const
    {
        for (const char* key : {"ShowInventory", "ShowDaily", "ShowWeekly"}) game_process::StorePref(data, key, "int", 1);
        game_process::StorePref(data, "BuyControllerID:1-0", "int", 25);
    }
    // A first session two hours ago: this run is a return, which the offline earnings greet.
    void PlayAFirstSession() const
    {
        const int code = game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(
            {"--data-dir", data.string(), "--seconds", "8", "--now", kFirstMorning})));
        ASSERT_EQ(code, 0);
    }

    Shot PlayInTheWindow(const json& steps, const char* seconds, const char* now)
    {
        dir.WriteRaw("steps.json", steps.dump());
        const auto png = dir.path() / "shot.png";
        const auto report = dir.path() / "report.json";
        const auto log = dir.path() / "log.txt";
        const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
                                    std::string(CONCOURSE_BINARY) + " --window --content " + CONCOURSE_CONTENT_DIR +
                                    " --data-dir " + data.string() + " --input " + (dir.path() / "steps.json").string() +
                                    " --seconds " + seconds + " --now " + now + " --screenshot " + png.string() +
                                    " --report " + report.string() + " >" + log.string() + " 2>&1";
        Shot s;
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "the game did not run: " << dir.ReadRaw("log.txt");
            return s;
        }
        int channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &s.width, &s.height, &channels, 3);
        if (pixels) s.rgb.assign(pixels, pixels + static_cast<size_t>(s.width) * s.height * 3);
        stbi_image_free(pixels);
        s.report = game_process::ReadJson(report);
        return s;
    }

    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
};

TEST_F(PanelClicksScreenshot, EachPanelsCloseButtonClosesItUnderTheTutorialBanner)
{
    PlantAHubWithItsMenus();
    // The banner asks for the clerk: the check-in's hiring spot shows.
    game_process::StorePref(data, hub_progress::kStepKey, "int", kHireStep);
    struct Panel {
        const char* name;
        json open;   // a click, or a walk onto the spot that opens it
        double openAt;
        json close;  // its close button
        double closeAt;
    };
    // The game scene is up from about 6 s; a panel pops open within a quarter
    // second and the shop slides in within half a second.
    const Panel panels[] = {
        {"HUD/Hire", {{"walkTo", "Game/Stations/Register/HiringSpot"}, {"within", 0.3}}, 6.5, {{"click", At(920, 1440)}}, 8.5},
        {"HUD/Settings", {{"click", kSettingsButton}}, 9.0, {{"click", At(880, 1280)}}, 9.5},
        {"HUD/Shop", {{"click", kShopButton}}, 10.0, {{"click", At(1000, 1660)}}, 10.8},
        {"HUD/Inventory", {{"click", kInventoryIcon}}, 11.3, {{"click", At(970, 1520)}}, 11.8},
        {"HUD/Calendar", {{"click", kCalendarIcon}}, 12.3, {{"click", At(970, 1520)}}, 12.8},
        {"HUD/Quests/Board", {{"click", kTrophy}}, 13.3, {{"click", At(980, 1570)}}, 13.8},
    };
    json steps = json::array();
    for (const Panel& p : panels) {
        json open = p.open;
        open["at"] = p.openAt;
        json close = p.close;
        close["at"] = p.closeAt;
        steps.push_back(open);
        steps.push_back(close);
    }
    const Shot shot = PlayInTheWindow(steps, "14.5", kFirstMorning);
    ASSERT_TRUE(shot.report.is_object()) << "no report";
    EXPECT_EQ(shot.report["tutorial"]["step"], kHireStep);
    EXPECT_EQ(shot.report["tutorial"]["banner"], kHireBanner);
    for (const Panel& p : panels) {
        const json* panel = PanelNamed(shot.report, p.name);
        ASSERT_NE(panel, nullptr) << p.name;
        EXPECT_EQ((*panel)["openings"], 1) << p.name << " did not open";
        EXPECT_EQ((*panel)["open"], false) << p.name << " is still open after a click on its close button";
    }
    ASSERT_EQ(shot.width, 540);
    EXPECT_GT(BrightShare(shot, kShopButtonRect), 0.5) << "with no panel open the shop button is bright";
    EXPECT_GT(BrightShare(shot, kTrophyRect), 0.5) << "with no panel open the trophy is bright";
}

TEST_F(PanelClicksScreenshot, ATrophyClickBehindTheWelcomeBackPromptDoesNothingAndItsClaimClosesIt)
{
    PlayAFirstSession();
    PlantAHubWithItsMenus();
    // The prompt opens 1.5 s into the game scene and shows its claim button 2.5 s later.
    const json steps = json::array({{{"at", 9.0}, {"click", kTrophy}}, {{"at", 11.0}, {"click", At(540, 620)}}});
    const Shot shot = PlayInTheWindow(steps, "12", kTwoHoursLater);
    ASSERT_TRUE(shot.report.is_object()) << "no report";
    EXPECT_EQ(shot.report["tutorial"]["banner"], kFirstStep);
    EXPECT_EQ(shot.report["offline"]["shown"], true);
    const json* prompt = PanelNamed(shot.report, "HUD/Offline");
    const json* board = PanelNamed(shot.report, "HUD/Quests/Board");
    ASSERT_TRUE(prompt && board);
    EXPECT_EQ((*board)["openings"], 0) << "the trophy behind the prompt opened the quest board";
    EXPECT_EQ((*prompt)["openings"], 1);
    EXPECT_EQ((*prompt)["open"], false) << "the claim button did not close the prompt";
}

TEST_F(PanelClicksScreenshot, AnOpenPromptsBackdropDimsTheMenuButtons)
{
    PlayAFirstSession();
    PlantAHubWithItsMenus();
    const Shot prompt = PlayInTheWindow(json::array(), "9", kTwoHoursLater);
    ASSERT_FALSE(prompt.rgb.empty()) << "no screenshot was written";
    ASSERT_EQ(prompt.width, 540);
    ASSERT_EQ(prompt.height, 960);
    EXPECT_EQ(prompt.report["offline"]["shown"], true);
    // Bright orange and purple plates, about a third as bright under the dim.
    EXPECT_LT(BrightShare(prompt, kShopButtonRect), 0.05) << "the shop button draws over the backdrop";
    EXPECT_LT(BrightShare(prompt, kTrophyRect), 0.05) << "the trophy draws over the backdrop";
}

}  // namespace
