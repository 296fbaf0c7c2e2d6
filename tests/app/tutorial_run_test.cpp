// The tutorial in the real executable: the opening script, which walks where
// the arrow points, takes the tutorial's steps in order, and the report's
// banner reads the step's own instruction at each stage; a restart resumes
// at the saved step and pays nothing again; and a player who does what the
// banners ask reaches the last step from an empty data folder, also one who
// takes the gift as the hub appears or goes for the next zones too early.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

using nlohmann::json;

json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

const std::string kOpening = std::string(CONCOURSE_CONTENT_DIR) + "/scripts/first-minutes.json";

// Plays `script` headless for `seconds` on `data` and gives the report.
json Play(const testing_support::TempDir& dir, const std::string& data, const std::string& script,
          const std::string& seconds)
{
    const auto report = dir.path() / ("report-" + data + "-" + seconds + ".json");
    const std::string command = std::string(CONCOURSE_BINARY) + " --headless --content " + CONCOURSE_CONTENT_DIR +
                                " --input " + script + " --seconds " + seconds + " --data-dir " +
                                (dir.path() / data).string() + " --report " + report.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return json();
    return ReadJson(report);
}

// The English instruction of each step of the opening tutorial, as the data lists them.
std::vector<std::string> Instructions()
{
    std::map<std::string, std::string> english;
    for (const json& entry : ReadJson(std::string(CONCOURSE_CONTENT_DIR) + "/data/texts.json"))
        english[entry["key"]] = entry["texts"][0]["text"];
    std::vector<std::string> steps;
    for (const json& tutorial : ReadJson(std::string(CONCOURSE_CONTENT_DIR) + "/data/tutorials.json"))
        if (tutorial["tutorialId"] == "opening")
            for (const json& step : tutorial["steps"]) steps.push_back(english[step["localizedKey"]]);
    return steps;
}

struct Stage {
    const char* name;
    const char* seconds;
    int step;
    // The count line of a step that needs several actions.
    const char* count;
};

class TutorialRun : public ::testing::TestWithParam<Stage> {};

TEST_P(TutorialRun, TheOpeningScriptReachesTheStepAndTheBannerReadsIt)
{
    testing_support::TempDir dir;
    const json report = Play(dir, "data", kOpening, GetParam().seconds);
    ASSERT_TRUE(report.is_object()) << "the game did not run";
    const json& tutorial = report["tutorial"];
    EXPECT_EQ(tutorial["id"], "opening");
    EXPECT_EQ(tutorial["step"], GetParam().step);
    EXPECT_EQ(tutorial["completed"], false);
    const std::vector<std::string> instructions = Instructions();
    ASSERT_LT(static_cast<size_t>(GetParam().step), instructions.size());
    EXPECT_EQ(tutorial["banner"], instructions[static_cast<size_t>(GetParam().step)] + GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialRun,
                         ::testing::Values(Stage{"GiftTaken", "10", 1, ""}, Stage{"Serving", "23", 3, "\n2/3"},
                                           Stage{"Scanning", "30", 4, "\n0/3"}, Stage{"FirstPile", "48", 5, ""},
                                           Stage{"Hall", "58", 7, ""}, Stage{"Gate", "75", 8, ""},
                                           Stage{"TrainAway", "115", 9, ""}, Stage{"TrainBack", "135", 10, ""},
                                           Stage{"Toilets", "205", 12, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialRestart, ResumesAtTheSavedStepAndPaysNothingAgain)
{
    testing_support::TempDir dir;
    const std::vector<std::string> instructions = Instructions();
    const json first = Play(dir, "data", kOpening, "48");
    ASSERT_EQ(first["tutorial"]["step"], 5);

    dir.WriteRaw("idle.json", "[]");
    const json resumed = Play(dir, "data", (dir.path() / "idle.json").string(), "12");
    ASSERT_TRUE(resumed.is_object());
    EXPECT_EQ(resumed["tutorial"]["step"], 5);
    EXPECT_EQ(resumed["tutorial"]["banner"], instructions[5]);
    EXPECT_EQ(resumed["wallet"], first["wallet"]) << "no step paid at the restart";

    dir.WriteRaw("pile.json", R"([{"at": 7, "walkTo": "Game/Stations/Register/MoneyPile", "within": 0.3}])");
    const json onward = Play(dir, "data", (dir.path() / "pile.json").string(), "14");
    ASSERT_TRUE(onward.is_object());
    EXPECT_EQ(onward["tutorial"]["step"], 6);
    EXPECT_EQ(onward["tutorial"]["banner"], instructions[6]);

    const json again = Play(dir, "data", (dir.path() / "idle.json").string(), "12");
    EXPECT_EQ(again["tutorial"]["step"], 6) << "the saved step is never lowered";
    EXPECT_EQ(again["wallet"], onward["wallet"]);
}

// ---- Following the banners to the last step ----

json ContentScript(const std::string& name)
{
    return ReadJson(std::string(CONCOURSE_CONTENT_DIR) + "/scripts/" + name);
}

// The opening with the stick held toward the gift from the first frame: the
// pick-up starts as the hub appears, before the saved step is read back.
json OpeningWithTheGiftTakenAtOnce()
{
    json steps = {{{"at", 0}, {"stick", {1, 0}}}, {{"at", 6.4}, {"stick", {0, 0}}}};
    const json opening = ContentScript("first-minutes.json");
    EXPECT_EQ(opening[0]["walkTo"], "Game/GiftPile") << "the opening's walk to the gift is its first step";
    for (size_t i = 1; i < opening.size(); ++i) steps.push_back(opening[i]);
    return steps;
}

// The opening's x-ray scans are due from here; the banner asks for them.
constexpr double kScanning = 32.0;
// A restarted game's scene is up by then.
constexpr double kGameUp = 8.0;

// The opening until the banner asks for scans, then onto the hall's zone with
// the 40 money it costs.
json OpeningThenTheHallWhileScanning()
{
    json steps = json::array();
    for (const json& step : ContentScript("first-minutes.json"))
        if (step["at"].get<double>() < kScanning) steps.push_back(step);
    steps.push_back({{"at", kScanning}, {"walkTo", "Game/BuyZones/Hall"}, {"within", 0.3}});
    return steps;
}

// The rest of the opening after a restart, from the scans on.
json OpeningFromTheScans()
{
    json steps = json::array();
    for (json step : ContentScript("first-minutes.json")) {
        const double at = step["at"].get<double>();
        if (at < kScanning) continue;
        step["at"] = at - kScanning + kGameUp;
        steps.push_back(step);
    }
    return steps;
}

// With the toilets asked for, every zone still to buy and the clerk's spot in one walk.
json EveryRemainingZoneAtOnce()
{
    return json::parse(R"([{"at": 8, "walkTo": "Game/BuyZones/Toilets", "within": 0.3},
                           {"at": 28, "walkTo": "Game/BuyZones/Taxi", "within": 0.3},
                           {"at": 48, "walkTo": "Game/BuyZones/Maintenance", "within": 0.3},
                           {"at": 62, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3}])");
}

// Rounds of everything a banner can ask for without a button: the desks and
// their piles, the vehicle's boarding, patches and pile, the stalls, the taxi
// stand's zone and desk, the maintenance zone and bays. Places not shown yet
// are walked onto all the same.
json Rounds(double seconds)
{
    struct Stop {
        const char* path;
        double within, stay;
    };
    static constexpr Stop kRound[] = {{"Game/Stations/Register/Zone", 0.4, 16},
                                      {"Game/Stations/Xray/Zone", 0.4, 16},
                                      {"Game/Stations/Register/MoneyPile", 0.3, 6},
                                      {"Game/Stations/Xray/MoneyPile", 0.3, 6},
                                      {"Game/Stations/Vehicle/Boarding", 0.4, 8},
                                      {"Game/Stations/Vehicle/Train/Spots/Patch0", 0.3, 5},
                                      {"Game/Stations/Vehicle/Train/Spots/Patch1", 0.3, 5},
                                      {"Game/Stations/Vehicle/Train/Spots/Patch2", 0.3, 5},
                                      {"Game/Stations/Vehicle/MoneyPile", 0.3, 8},
                                      {"Game/Stations/Toilets/Stall0/NeedCleaning", 0.3, 12},
                                      {"Game/Stations/Toilets/Stall1/NeedCleaning", 0.3, 5},
                                      {"Game/Stations/Toilets/Stall2/NeedCleaning", 0.3, 5},
                                      {"Game/Stations/Toilets/MoneyPile", 0.3, 6},
                                      {"Game/BuyZones/Taxi", 0.3, 16},
                                      {"Game/Stations/Taxi/Zone", 0.4, 16},
                                      {"Game/Stations/Taxi/MoneyPile", 0.3, 6},
                                      {"Game/BuyZones/Maintenance", 0.3, 10},
                                      {"Game/Stations/Maintenance/Bay0/Marker", 0.3, 8},
                                      {"Game/Stations/Maintenance/Bay1/Marker", 0.3, 8},
                                      {"Game/Stations/Maintenance/MoneyPile", 0.3, 6}};
    json steps = json::array();
    for (double at = kGameUp; at < seconds;)
        for (const Stop& stop : kRound) {
            steps.push_back({{"at", at}, {"walkTo", stop.path}, {"within", stop.within}});
            at += stop.stay;
        }
    return steps;
}

// The free hire the banner offers: the clerk leaves after four minutes, and
// the player serves the desk again.
json HireTheClerk()
{
    return json::parse(R"([{"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
                           {"at": 20, "press": "HUD/Hire/Register/Free"}])");
}

// One start on the path's data folder: what the player does, for how long,
// and the step the banner shows after it.
struct Leg {
    std::string name;
    json script;
    double seconds;
    int step;
    // Zones walked onto before their step: nothing is paid into them.
    std::vector<std::string> unpaid;
};

constexpr int kSteps = 20;

// From the toilets' banner to the end, buying what is left as soon as possible.
std::vector<Leg> FromTheToilets()
{
    // With room over what the slowest path needs, earning the maintenance zone's 1000 included.
    constexpr double untilTheHire = 1200;
    constexpr double toTheEnd = 2000;
    return {{"EveryRemainingZoneAtOnce", EveryRemainingZoneAtOnce(), 80, 13, {"Taxi", "Maintenance"}},
            {"RoundsUntilTheClerksHire", Rounds(untilTheHire), untilTheHire, 17, {"Maintenance"}},
            {"HireTheClerk", HireTheClerk(), 25, 18, {}},
            {"RoundsToTheEnd", Rounds(toTheEnd), toTheEnd, kSteps, {}}};
}

std::vector<Leg> Joined(std::vector<Leg> first, const std::vector<Leg>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct Path {
    const char* name;
    std::vector<Leg> (*legs)();
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

const Path kPaths[] = {
    {"OpeningServingHourThenTheRest",
     [] {
         return Joined({{"Opening", ContentScript("first-minutes.json"), 640, 12, {}},
                        {"ServingHour", ContentScript("serving-hour.json"), 3600, 12, {}}},
                       FromTheToilets());
     }},
    {"GiftTakenAsTheHubAppears",
     [] { return Joined({{"Opening", OpeningWithTheGiftTakenAtOnce(), 640, 12, {}}}, FromTheToilets()); }},
    {"HallWalkedOntoWhileScanning",
     [] {
         return Joined({{"OpeningThenTheHall", OpeningThenTheHallWhileScanning(), kScanning + 14, 4, {"Hall"}},
                        {"OpeningFromTheScans", OpeningFromTheScans(), 640 - kScanning + kGameUp, 12, {}}},
                       FromTheToilets());
     }},
};

int PaidInto(const json& report, const std::string& zone)
{
    for (const json& z : report["buyZones"])
        if (z["name"] == "Game/BuyZones/" + zone) return z["paid"].get<int>();
    ADD_FAILURE() << "no zone " << zone;
    return -1;
}

class BannersFollowed : public ::testing::TestWithParam<Path> {};

TEST_P(BannersFollowed, ReachTheLastStepFromAnEmptyDataFolder)
{
    testing_support::TempDir dir;
    const std::vector<std::string> instructions = Instructions();
    ASSERT_EQ(instructions.size(), static_cast<size_t>(kSteps));
    json report;
    for (const Leg& leg : GetParam().legs()) {
        SCOPED_TRACE(leg.name);
        dir.WriteRaw(leg.name + ".json", leg.script.dump());
        report = Play(dir, "data", (dir.path() / (leg.name + ".json")).string(), std::to_string(leg.seconds));
        ASSERT_TRUE(report.is_object()) << "the game did not run";
        ASSERT_EQ(report["tutorial"]["step"], leg.step) << report["tutorial"];
        if (leg.step < kSteps) {
            const std::string& instruction = instructions[static_cast<size_t>(leg.step)];
            EXPECT_EQ(report["tutorial"]["banner"].get<std::string>().rfind(instruction, 0), 0u) << report["tutorial"];
        }
        for (const std::string& zone : leg.unpaid) EXPECT_EQ(PaidInto(report, zone), 0) << zone;
    }
    EXPECT_EQ(report["tutorial"]["completed"], true);
    EXPECT_EQ(report["tutorial"]["banner"], "");
}

INSTANTIATE_TEST_SUITE_P(Paths, BannersFollowed, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
