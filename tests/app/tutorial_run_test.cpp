// The tutorial in the real executable: the opening script, which walks where
// the arrow points, takes the tutorial's steps in order, and the report's
// banner reads the step's own instruction at each stage; a restart resumes
// at the saved step and pays nothing again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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

}  // namespace
