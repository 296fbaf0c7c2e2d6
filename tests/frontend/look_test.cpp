// The hub as a player sees it, under a virtual display with Mesa's software
// renderer. Each case runs the windowed game twice, once on the real content
// and once on a copy changed in one visual way, and compares the pictures:
// what must be drawn changes the picture where it stands, and what must stay
// on top (the HUD, a buy zone's label) does not change at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "app/game_process.h"
#include "app/hub_progress.h"

namespace {

using nlohmann::json;

// The game scene is up from about 7 s; the player has not moved yet.
constexpr const char* kStandStill = "[]";
constexpr const char* kShotAt = "8.5";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

struct Rect {
    int x0, y0, x1, y1;
};

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return json::parse(in);
}

void WriteJson(const std::filesystem::path& file, const json& j) { std::ofstream(file) << j.dump(1); }

void RemoveChild(json& parent, const std::string& name)
{
    json& children = parent["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->value("name", "") == name) {
            children.erase(it);
            return;
        }
    ADD_FAILURE() << "no child " << name;
}

class LookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    }

    // A copy of the content with one change made to one of its files.
    std::filesystem::path ChangedContent(const std::string& file, const std::function<void(json&)>& change)
    {
        const auto root = dir.path() / ("content-" + std::to_string(++copies));
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
        json j = ReadJson(root / file);
        change(j);
        WriteJson(root / file, j);
        return root;
    }

    // `planted` preferences are stored in the fresh data folder first.
    Picture Shot(const std::filesystem::path& content, const std::string& script, const std::string& seconds,
                 const std::string& options = "", const std::map<std::string, int>& planted = {})
    {
        const std::string name = "shot-" + std::to_string(++shots);
        const auto png = dir.path() / (name + ".png");
        for (const auto& [key, value] : planted) game_process::StorePref(dir.path() / (name + "-data"), key, "int", value);
        dir.WriteRaw(name + ".json", script);
        const std::string command =
            "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
            std::string(CONCOURSE_BINARY) + " --window --content " + content.string() + " --data-dir " +
            (dir.path() / (name + "-data")).string() + " --input " + (dir.path() / (name + ".json")).string() +
            " --seconds " + seconds + " " + options + " --screenshot " + png.string() + " >" + (dir.path() / (name + ".log")).string() +
            " 2>&1";
        Picture p;
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "the game did not run: " << dir.ReadRaw(name + ".log");
            return p;
        }
        int channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
        if (pixels) p.rgb.assign(pixels, pixels + static_cast<size_t>(p.width) * p.height * 3);
        stbi_image_free(pixels);
        EXPECT_FALSE(p.rgb.empty()) << "no screenshot was written";
        return p;
    }

    testing_support::TempDir dir;
    int copies = 0;
    int shots = 0;
};

bool Differs(const unsigned char* a, const unsigned char* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
}

// Pixels of `r` that differ between the two pictures.
int ChangedIn(const Picture& a, const Picture& b, Rect r)
{
    int changed = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) changed += Differs(a.At(x, y), b.At(x, y));
    return changed;
}

bool SameSize(const Picture& a, const Picture& b)
{
    return !a.rgb.empty() && a.width == b.width && a.height == b.height && a.width == 540 && a.height == 960;
}

// The HUD's counters and buttons on the 540 x 960 window, a few pixels in
// from their edges: shop button, money and ticket counters, settings button.
const Rect kHud[] = {{19, 19, 61, 61}, {134, 21, 256, 59}, {284, 21, 406, 59}, {479, 19, 521, 61}};
// The strip just under the HUD, where a world label under it shows.
constexpr Rect kUnderHud{0, 70, 540, 130};

TEST_F(LookTest, TheHudReadsTheSameWithWorldLabelsUnderIt)
{
    // A wide world label high over the hall, so it lies under the top of the screen.
    const auto labelled = ChangedContent("scenes/game.json", [](json& scene) {
        json& game = scene["objects"][1];
        game["children"].push_back(json::parse(R"({"name": "Banner", "position": [-4, 0, 6], "components": [
            {"type": "Text", "text": "WWWWWWWWWWWWWWWWWWWWWWWW", "fontSize": 300, "worldSpace": true}]})"));
    });
    const Picture plain = Shot(CONCOURSE_CONTENT_DIR, kStandStill, kShotAt);
    const Picture under = Shot(labelled, kStandStill, kShotAt);
    ASSERT_TRUE(SameSize(plain, under));
    EXPECT_GT(ChangedIn(plain, under, kUnderHud), 2000) << "the label is not under the HUD";
    for (const Rect& r : kHud) EXPECT_EQ(ChangedIn(plain, under, r), 0) << "at " << r.x0 << "," << r.y0;
}

TEST_F(LookTest, GiftBillsNeverDrawOverTheBuyZonesLabel)
{
    // The label's plate, found where the picture without the pile shows its colour.
    const auto noGift = ChangedContent("scenes/game.json", [](json& scene) {
        json& game = scene["objects"][1];
        auto& children = game["children"];
        for (auto it = children.begin(); it != children.end(); ++it)
            if (it->value("template", "") == "templates/money/gift_pile.json") {
                children.erase(it);
                break;
            }
    });
    // The zone shows once the gift's step is behind, beside the gift still lying there.
    const Picture with = Shot(CONCOURSE_CONTENT_DIR, kStandStill, kShotAt, "", hub_progress::kGiftStepDone);
    const Picture without = Shot(noGift, kStandStill, kShotAt, "", hub_progress::kGiftStepDone);
    ASSERT_TRUE(SameSize(with, without));
    EXPECT_GT(ChangedIn(with, without, {0, 0, 540, 960}), 500) << "the gift pile is not on screen";
    int plate = 0;
    int covered = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const unsigned char* p = without.At(x, y);
            if (p[0] != 25 || p[1] != 30 || p[2] != 40) continue;
            ++plate;
            covered += Differs(p, with.At(x, y));
        }
    EXPECT_GT(plate, 200) << "no label plate on screen";
    EXPECT_EQ(covered, 0);
}

// The settings window's title, on the 540 x 960 window.
constexpr Rect kSettingsTitle{120, 290, 420, 345};

TEST_F(LookTest, AGermanDeviceReadsTheSettingsInGerman)
{
    const std::string openSettings = R"([{"at": 8, "press": "HUD/SettingsButton"}])";
    const Picture english = Shot(CONCOURSE_CONTENT_DIR, openSettings, "9", "--language English");
    const Picture german = Shot(CONCOURSE_CONTENT_DIR, openSettings, "9", "--language German");
    ASSERT_TRUE(SameSize(english, german));
    EXPECT_GT(ChangedIn(english, german, kSettingsTitle), 300) << "\"Einstellungen\" is drawn where \"Settings\" was";
}

// Each visual group of the hub, taken away, changes the opening picture.
struct DrawnCase {
    const char* name;
    const char* group;
    int atLeast;
};

class HubDrawn : public LookTest, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(HubDrawn, TakingItAwayChangesThePicture)
{
    const auto without = ChangedContent("templates/hub/hub.json", [](json& hub) { RemoveChild(hub, GetParam().group); });
    const Picture full = Shot(CONCOURSE_CONTENT_DIR, kStandStill, kShotAt);
    const Picture less = Shot(without, kStandStill, kShotAt);
    ASSERT_TRUE(SameSize(full, less));
    EXPECT_GT(ChangedIn(full, less, {0, 70, 540, 960}), GetParam().atLeast);
}

INSTANTIATE_TEST_SUITE_P(Groups, HubDrawn,
                         ::testing::Values(DrawnCase{"StationFloorAreas", "Areas", 5000},
                                           DrawnCase{"StationSigns", "Signs", 300},
                                           DrawnCase{"PassengersRoad", "Road", 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking west to the wall: past it the floor stops and the ground outside
// shows, green where the floor is grey.
TEST_F(LookTest, TheFloorEndsAtTheWalls)
{
    const Picture atWall = Shot(CONCOURSE_CONTENT_DIR, R"([{"at": 7, "stick": [-1, 0]}])", "13");
    ASSERT_TRUE(SameSize(atWall, atWall));
    int outside = 0;
    int inside = 0;
    for (int y = 200; y < 900; ++y) {
        for (int x = 0; x < 100; ++x) {
            const unsigned char* p = atWall.At(x, y);
            outside += p[1] > p[0] + 20 && p[1] > p[2] + 5;
        }
        for (int x = 300; x < 540; ++x) {
            const unsigned char* p = atWall.At(x, y);
            inside += std::abs(p[0] - p[1]) < 12 && std::abs(p[1] - p[2]) < 20;
        }
    }
    EXPECT_GT(outside, 100 * 700 / 2) << "no ground beyond the west wall";
    EXPECT_GT(inside, 240 * 700 / 2) << "no floor inside";
}

// A panel's window shown from the start (without its backdrop, which alone
// would darken the picture) draws over the hub, leaving the counters be.
struct PanelCase {
    const char* name;
    const char* file;
};

class PanelDrawn : public LookTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelDrawn, ItsWindowDrawsOverTheHub)
{
    const auto open = ChangedContent(GetParam().file, [](json& panel) {
        for (json& child : panel["children"])
            if (child["name"] == "Window") child["active"] = true;
    });
    const Picture closed = Shot(CONCOURSE_CONTENT_DIR, kStandStill, kShotAt);
    const Picture shown = Shot(open, kStandStill, kShotAt);
    ASSERT_TRUE(SameSize(closed, shown));
    // The window: 1000 x 1300 canvas units about the centre, at half scale.
    EXPECT_GT(ChangedIn(closed, shown, {40, 170, 500, 790}), 460 * 620 / 2);
    for (const Rect& counter : {kHud[1], kHud[2]}) EXPECT_EQ(ChangedIn(closed, shown, counter), 0) << counter.x0;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelDrawn,
                         ::testing::Values(PanelCase{"Inventory", "templates/inventory/inventory.json"},
                                           PanelCase{"Calendar", "templates/calendar/calendar.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
