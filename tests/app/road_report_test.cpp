// The road as the real executable reports it: what each buy zone opens, the
// pool's passengers, the vehicle before it is bought, and the hall's losses
// over the opening; and a bill pool too small for the piles refused at load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../engine/temp_dir.h"

namespace {

using nlohmann::json;

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays the opening script headless for `seconds` on a fresh data folder.
int PlayOpening(const testing_support::TempDir& dir, const std::string& seconds, const std::string& content,
                json& report)
{
    const std::filesystem::path out = dir.path() / ("report-" + seconds + ".json");
    const std::string command = std::string(CONCOURSE_BINARY) + " --headless --content " + content +
                                " --input " + CONCOURSE_CONTENT_DIR + "/scripts/first-minutes.json --seconds " +
                                seconds + " --data-dir " + (dir.path() / ("data-" + seconds)).string() +
                                " --report " + out.string() + " >/dev/null 2>" + (dir.path() / "stderr").string();
    const int status = std::system(command.c_str());
    report = json::parse(ReadText(out), nullptr, false);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RoadReport, EachZoneOpensItsOwnAreaAndThePoolKeepsItsPassengers)
{
    testing_support::TempDir dir;
    json early;
    // The x-ray is bought, the hall's seats not yet.
    ASSERT_EQ(PlayOpening(dir, "50", CONCOURSE_CONTENT_DIR, early), 0);
    EXPECT_GT(early["stations"]["xray"]["scanned"].get<int>(), 0) << "the x-ray sends passengers to the hall";
    EXPECT_EQ(early["stations"]["hall"]["seatBlocks"], 0) << "seat blocks come with the hall's own zone";
    EXPECT_EQ(early["stations"]["vehicle"]["state"], "Locked");
    EXPECT_EQ(early["pools"]["clients"], 24);
    EXPECT_LT(early["pools"]["idleClients"].get<int>(), 24);

    json opening;
    // The vehicle is bought and has made its first trip.
    ASSERT_EQ(PlayOpening(dir, "300", CONCOURSE_CONTENT_DIR, opening), 0);
    const json& hall = opening["stations"]["hall"];
    EXPECT_EQ(hall["seatBlocks"], 2);
    EXPECT_NE(opening["stations"]["vehicle"]["state"], "Locked");
    EXPECT_EQ(opening["pools"]["clients"], 24) << "passengers riding still belong to the pool";
    const int reached = opening["stations"]["xray"]["scanned"].get<int>();
    EXPECT_GT(reached, 15);
    EXPECT_LT(hall["leftAngry"].get<int>() * 5, reached) << "fewer than 1 in 5 leave angry";
    EXPECT_GT(hall["boardedFromSeats"].get<int>(), 0);
}

TEST(RoadReport, ABillPoolSmallerThanThePilesLimitsIsALoadError)
{
    testing_support::TempDir dir;
    const std::filesystem::path content = dir.path() / "content";
    std::filesystem::copy(CONCOURSE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path scene = content / "scenes" / "game.json";
    json game = json::parse(ReadText(scene));
    for (json& node : game["objects"][1]["children"])
        if (node.value("name", "") == "Pools") node["components"][0]["moneyPoolCount"] = 100;
    std::ofstream(scene) << game.dump();
    json report;
    EXPECT_EQ(PlayOpening(dir, "10", content.string(), report), 1);
    const std::string message = ReadText(dir.path() / "stderr");
    EXPECT_NE(message.find("Game/Pools: ObjectPooling: moneyPoolCount 100 is below the"), std::string::npos)
        << message;
}

}  // namespace
