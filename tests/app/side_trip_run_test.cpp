// Ten minutes of the real executable with every station bought, the player
// going round every desk, the vehicle's patches, the stalls and the taxi stand.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/temp_dir.h"
#include "app/hub_progress.h"

namespace {

using nlohmann::json;

constexpr double kRunSeconds = 600.0;
// A coarse frame keeps the half hour short under the sanitizers.
constexpr const char* kFrameSeconds = "0.05";
// The game scene is up by then.
constexpr double kRoundsFrom = 8.0;
constexpr int kPassengers = 24;
constexpr int kZones = 10;

// Each zone's stored payment above any price, and the tutorial played
// through: the game opens every zone it has.
void BuyEveryZone(const std::filesystem::path& dataDir)
{
    std::filesystem::create_directories(dataDir);
    sqlite3* db = nullptr;
    sqlite3_open((dataDir / "prefs.db").string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr, nullptr, nullptr);
    for (int zone = 0; zone < kZones; ++zone) {
        const std::string insert = "INSERT INTO prefs VALUES('BuyControllerID:1-" + std::to_string(zone) + "', 'int', 100000)";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    for (const auto& [key, value] : hub_progress::kTutorialEnded) {
        const std::string insert = "INSERT INTO prefs VALUES('" + key + "', 'int', " + std::to_string(value) + ")";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// Rounds through every station until the end.
json Script()
{
    json steps = json::array();
    struct Stop {
        const char* path;
        double within, seconds;
    };
    const Stop round[] = {{"Game/Stations/Register/Zone", 0.4, 14},
                          {"Game/Stations/Xray/Zone", 0.4, 14},
                          {"Game/Stations/Vehicle/Train/Body/CleanArea/Patch0", 0.3, 12},
                          {"Game/Stations/Vehicle/Train/Body/CleanArea/Patch1", 0.3, 7},
                          {"Game/Stations/Vehicle/Train/Body/CleanArea/Patch2", 0.3, 7},
                          {"Game/Stations/Toilets/Stall0/DoorPoint", 0.3, 9},
                          {"Game/Stations/Toilets/Stall1/DoorPoint", 0.3, 5},
                          {"Game/Stations/Toilets/Stall2/DoorPoint", 0.3, 5},
                          {"Game/Stations/Taxi/Zone", 0.4, 22},
                          {"Game/Stations/Taxi/MoneyPile", 0.3, 5}};
    for (double at = kRoundsFrom; at < kRunSeconds - 10.0;)
        for (const Stop& stop : round) {
            steps.push_back({{"at", at}, {"walkTo", stop.path}, {"within", stop.within}});
            at += stop.seconds;
        }
    return steps;
}

TEST(SideTripRun, RoundsOfEveryStationUseStallsAndTaxisAndEveryPassengerKeepsMoving)
{
    testing_support::TempDir dir;
    BuyEveryZone(dir.path() / "data");
    std::ofstream(dir.path() / "script.json") << Script().dump();
    const std::string command = std::string(CONCOURSE_BINARY) + " --headless --content " + CONCOURSE_CONTENT_DIR +
                                " --dt " + kFrameSeconds + " --data-dir " + (dir.path() / "data").string() + " --seconds " +
                                std::to_string(static_cast<int>(kRunSeconds)) + " --input " +
                                (dir.path() / "script.json").string() + " --report " +
                                (dir.path() / "report.json").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(dir.path() / "report.json");
    const json report = json::parse(in, nullptr, false);
    ASSERT_TRUE(report.is_object());

    const json& toilets = report["stations"]["toilets"];
    const json& taxi = report["stations"]["taxi"];
    EXPECT_GE(toilets["uses"].get<int>(), 1);
    EXPECT_GE(taxi["served"].get<int>(), 3);
    // Served passengers still walking to the taxi have not sent one off yet.
    EXPECT_LE(taxi["departures"].get<int>(), taxi["served"].get<int>());
    EXPECT_GE(taxi["departures"].get<int>(), taxi["served"].get<int>() - 3);

    EXPECT_EQ(report["pools"]["clients"], kPassengers);
    int counted = 0;
    for (const auto& [state, count] : report["passengers"]["byState"].items()) counted += count.get<int>();
    EXPECT_EQ(counted, kPassengers);
    // The side trips' own states: a use lasts at most twice the stall's 2 s,
    // a walk to the taxi or the exit a few seconds.
    const json& longest = report["passengers"]["longestByState"];
    EXPECT_LT(longest.value("ClientSittingState", 0.0), 5.0);
    EXPECT_LT(longest.value("ClientGetInTaxiState", 0.0), 15.0);
    EXPECT_LT(longest.value("ClientGoingOutState", 0.0), 40.0);
}

}  // namespace
