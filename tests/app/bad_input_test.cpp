// The built game given input a new user might give it: each is a clear
// message and an exit code, never a crash or a silent run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

using nlohmann::json;

// What one run of the game left behind: its exit code and the full text of both output streams.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the built game as a child process with a data folder of its own for each test. Content is
// the game's own until CopyContent switches the run to a private copy.
class BadInputRun : public ::testing::Test {
protected:
    // Runs the game with `args` under `env` (extra "NAME=value" or "-u NAME" words for env).
    Outcome Run(const std::string& args, const std::string& env = "")
    {
        // The shell splits and expands this line, so `args` and `env` may hold several words,
        // quotes and variables, and the paths must be free of spaces.
        const std::string command = "env " + env + " " + CONCOURSE_BINARY + " --content " + content.string() +
                                    " --data-dir " + (dir.path() / "data").string() + " " + args + " >" +
                                    (dir.path() / "out.txt").string() + " 2>" + (dir.path() / "err.txt").string();
        const int status = std::system(command.c_str());
        // An end other than a normal exit gives -1, which no exit code from 0 to 255 can equal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.ReadRaw("out.txt"), dir.ReadRaw("err.txt")};
    }
    // A copy of the game's content that a test may spoil.
    void CopyContent()
    {
        // Changing `content` redirects both Run and EditContent. Call this before any edit, or the
        // edit would write into the game's own content, and only once per test, as copying over
        // existing files throws.
        content = dir.path() / "content";
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    }
    void EditContent(const std::string& file, const std::function<void(json&)>& edit)
    {
        // The temporary stream is closed at the end of this statement, before the same file is
        // opened for writing. Edits therefore add up over several calls.
        json j = json::parse(std::ifstream(content / file));
        edit(j);
        std::ofstream(content / file) << j.dump(1);
    }
    testing_support::TempDir dir;
    std::filesystem::path content = CONCOURSE_CONTENT_DIR;
};

TEST_F(BadInputRun, AnInputThatCannotBeReadExitsWithTwoSayingWhy)
{
    std::filesystem::create_directory(dir.path() / "folder");
    // /dev/zero exists and opens but never ends, so it has to be refused by its kind and not by
    // trying to read it.
    const std::pair<std::string, std::string> cases[] = {
        {(dir.path() / "folder").string(), "a folder, not a file"},
        {(dir.path() / "missing.json").string(), "no such file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& [input, reason] : cases) {
        const Outcome o = Run("--headless --frames 1 --input " + input);
        EXPECT_EQ(o.code, 2) << input << ": " << o.err;
        EXPECT_NE(o.err.find("cannot read the input script " + input + ": " + reason), std::string::npos) << o.err;
    }
}

TEST_F(BadInputRun, AMalformedScriptNamesItsLineAndColumn)
{
    dir.WriteRaw("input.json", "[\n  {\"at\": 1,\n   \"stick\": [0, x]}\n]\n");
    const Outcome o = Run("--headless --frames 1 --input " + (dir.path() / "input.json").string());
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("not valid JSON: line 3, column 17"), std::string::npos) << o.err;
}

TEST_F(BadInputRun, ARunLongerThanTheGameCanCountExitsWithTwo)
{
    // At 60 frames a second 1.6e17 seconds make 9.6e18 frames, just over 2^63, while
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold.
    const std::pair<const char*, const char*> cases[] = {
        {"--seconds 1e300", "--seconds 1e+300 at --dt 0.0166667 is 6e+301 frames, more than the game can count"},
        {"--seconds 1.6e17", "--seconds 1.6e+17 at --dt 0.0166667 is 9.6e+18 frames, more than the game can count"},
        {"--dt 1e-45", "--dt needs seconds in [1e-06, 1], not \"1e-45\""},
        {"--frames 9007199254740993", "--frames 9007199254740993 is more frames than the game can count"},
    };
    for (const auto& [length, message] : cases) {
        const Outcome o = Run(std::string("--headless ") + length);
        EXPECT_EQ(o.code, 2) << length;
        EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
        // A missing data folder shows that the length was refused before the game began to store
        // anything.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << "nothing ran";
    }
}

TEST_F(BadInputRun, AHeadlessRunEndsWithOneLineOfGameTimeWallTimeAndScene)
{
    const Outcome o = Run("--headless --seconds 8");
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
    // The message is checked in two pieces because the wall time between them differs from run to
    // run.
    EXPECT_NE(o.out.find("ran 8.00 s of game time in "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find(" s, ending in scene Game"), std::string::npos) << o.out;
}

TEST_F(BadInputRun, AForcedWindowWithNoDisplaySaysSoAndFails)
{
    // Removing these variables keeps a display on the tester's own machine from letting the window
    // open.
    const Outcome o = Run("--window --frames 3", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(o.code, 0);
    EXPECT_NE(o.err.find("--window needs a display"), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.db")) << "nothing ran";
}

TEST_F(BadInputRun, NoDisplayMeansNoWordFromTheDisplayLibraries)
{
    // The first environment names no display at all; the second names one that is expected not to
    // answer, so the attempt to start on it fails.
    for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR",
                            // SDL's failed start leaks inside the system's D-Bus library.
                            "-u XDG_RUNTIME_DIR DISPLAY=:97 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\""}) {
        const Outcome o = Run("--frames 3", std::string("-u SDL_VIDEODRIVER ") + env);
        EXPECT_EQ(o.code, 0) << env;
        // A find at position 0 means the notice must be the very first text on stderr, ahead of
        // anything a library prints.
        EXPECT_EQ(o.err.rfind("concourse: no display here; running headless\n", 0), 0u) << env << ": " << o.err;
        EXPECT_EQ(o.err.find("XDG_RUNTIME_DIR"), std::string::npos) << env << ": " << o.err;
        EXPECT_EQ(o.err.find("error:"), std::string::npos) << env << ": " << o.err;
    }
}

TEST_F(BadInputRun, EachBuyZoneReportsItsObjectPathBesideItsKey)
{
    const auto report = dir.path() / "report.json";
    // Asserted, since without a finished run there is no report to parse.
    ASSERT_EQ(Run("--headless --seconds 8 --report " + report.string()).code, 0);
    const json zones = json::parse(std::ifstream(report))["buyZones"];
    ASSERT_GE(zones.size(), 4u);
    EXPECT_EQ(zones[0]["name"], "Game/BuyZones/Register");
    EXPECT_EQ(zones[1]["name"], "Game/BuyZones/Xray");
    for (const json& zone : zones) {
        EXPECT_TRUE(zone["key"].is_string());
        // The prefix is the zone's path in the scene, so a bare object name would fail here.
        EXPECT_EQ(zone["name"].get<std::string>().rfind("Game/BuyZones/", 0), 0u) << zone;
    }
}

TEST_F(BadInputRun, ABuildListWithoutTheGameSceneIsALoadError)
{
    CopyContent();
    // Entry 1 of the list is the game scene; the other entries stay, so the list itself remains
    // valid.
    EditContent("scenes/build.json", [](json& j) { j.erase(1); });
    const Outcome o = Run("--headless --seconds 8");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("scenes/build.json has no game scene"), std::string::npos) << o.err;
}

TEST_F(BadInputRun, AHubTooFarFlungToBakeIsALoadErrorNotAnAllocation)
{
    CopyContent();
    // 1e6 is merely huge, while 1e29 is beyond any 64-bit integer, so the span must be judged
    // before it is turned into a count. The second edit overwrites the first in the same copy.
    for (const double far : {1e6, 1e29}) {
        EditContent("templates/hub/hub.json", [far](json& j) { j["children"][0]["position"] = {far, -0.5, 2.5}; });
        const Outcome o = Run("--headless --seconds 8");
        EXPECT_EQ(o.code, 1) << far;
        EXPECT_NE(o.err.find("scenes/game.json: navigation: the walkable geometry spans"), std::string::npos) << o.err;
    }
}

TEST_F(BadInputRun, AnOfferCycleWithOneMoneyZoneIsALoadError)
{
    CopyContent();
    // The braces make an array with one element, not a plain string, so the field keeps its type
    // and only the count is wrong.
    EditContent("templates/offers/offers.json", [](json& j) { j["components"][0]["moneyObjects"] = {"Money0"}; });
    const Outcome o = Run("--headless --seconds 8");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("the offer cycle needs two money zones in moneyObjects"), std::string::npos) << o.err;
}

// One way to spoil a reward: `edit` changes `file`, a path within the content folder, and every
// text in `errors` must then appear on stderr. `name` becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct RewardCase {
    const char* name;
    const char* file;
    std::function<void(json&)> edit;
    std::vector<std::string> errors;
};

// Takes the parameter interface alone, because BadInputRun already derives from Test.
class BadReward : public BadInputRun, public ::testing::WithParamInterface<RewardCase> {};

// Each error names the scene, the object, the component and the field.
TEST_P(BadReward, IsALoadError)
{
    const RewardCase& c = GetParam();
    CopyContent();
    EditContent(c.file, c.edit);
    const Outcome o = Run("--headless --seconds 8");
    EXPECT_EQ(o.code, 1);
    // All errors are looked for in the output of a single run, so loading has to go on past the
    // first bad reward.
    for (const std::string& error : c.errors) EXPECT_NE(o.err.find(error), std::string::npos) << error << "\n" << o.err;
}

// Relies on the component that holds allItems being the first one of the scene's first object. The
// item's own data entry stays, so only the catalogue check can fail.
void DropFromCatalogue(json& scene, const std::string& item)
{
    json& items = scene["objects"][0]["components"][0]["allItems"];
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Returns a reference into `board`, so an assignment through it changes the document that
// EditContent writes back.
json& ChestOf(json& board, const std::string& name)
{
    for (json& child : board["children"][0]["children"])
        if (child["name"] == name)
            for (json& component : child["components"])
                if (component["type"] == "WeeklyQuestStarUiItem") return component;
    // A renamed chest stops the test here instead of leaving the content unspoiled.
    throw std::runtime_error("no chest " + name);
}

// Two cases drop an item from the catalogue, one sets a kept amount to 0, and two switch a reward
// to the inventory. In those two the item's Value would serve as the count: 100 for the money bag,
// 0 for the hoverboard. Indices in the messages count from zero, so weeklyRewards[2] is the third
// entry. ticketPack is used by both a quest and a chest, hence two errors from one edit.
INSTANTIATE_TEST_SUITE_P(
    Rewards, BadReward,
    ::testing::Values(
        RewardCase{"CalendarItemOutsideTheCatalogue", "scenes/game.json",
                   [](json& j) { DropFromCatalogue(j, "item.moneyCase"); },
                   {"scenes/game.json: HUD/Calendar: DailyLoginController: weeklyRewards[4].normalReward: "
                    "\"item.moneyCase\" is not in the game manager's allItems"}},
        RewardCase{"QuestAndChestItemsOutsideTheCatalogue", "scenes/game.json",
                   [](json& j) { DropFromCatalogue(j, "item.ticketPack"); },
                   {"HUD/Quests: WeeklyQuestManager: allQuestSOs: CleaningQuest's reward: \"item.ticketPack\" is not in",
                    "HUD/Quests/Board/Chest1: WeeklyQuestStarUiItem: reward: \"item.ticketPack\" is not in"}},
        RewardCase{"CalendarKeepsNone", "templates/calendar/calendar.json",
                   [](json& j) { j["components"][0]["weeklyRewards"][2]["premiumItemAmount"] = 0; },
                   {"HUD/Calendar: DailyLoginController: weeklyRewards[2].premiumReward: keeps 0 of "
                    "\"item.hoverboard\" in the inventory"}},
        RewardCase{"QuestKeepsMoneyAsACount", "data/weekly_quests.json", [](json& j) { j[0]["isInventoryItem"] = true; },
                   {"HUD/Quests: WeeklyQuestManager: allQuestSOs: CheckInQuest's reward: kept in the inventory, "
                    "\"item.moneyBag\" would add its Value (100) as a count"}},
        RewardCase{"ChestKeepsARideOfNone", "templates/quests/quest_board.json",
                   [](json& j) { ChestOf(j, "Chest3")["isInventoryItem"] = true; },
                   {"HUD/Quests/Board/Chest3: WeeklyQuestStarUiItem: reward: kept in the inventory, "
                    "\"item.hoverboard\" would add its Value (0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
