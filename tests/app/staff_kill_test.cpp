// A hire survives the game being killed at any instant: the real executable
// is killed mid-hire and started again on the same data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::Spawn;
using game_process::StorePref;
using game_process::Wait;

constexpr double kHireSeconds = 240.0;
constexpr double kSaveStep = 10.0;

// The register's first record, or null while there is none (or the file is being replaced).
nlohmann::json RegisterRecord(const std::filesystem::path& file)
{
    const nlohmann::json saved = ReadJson(file);
    if (!saved.is_object() || !saved.contains("workers") || saved["workers"].empty()) return nullptr;
    return saved["workers"][0];
}

TEST(StaffKill, AKillDuringAHireNeitherLosesItNorExtendsItByMoreThanOneSaveStep)
{
    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    for (const char* zone : {"BuyControllerID:1-0", "BuyControllerID:1-1"}) StorePref(data, zone, "int", 100);
    // Played through: the register's hiring spot shows.
    for (const auto& [key, value] : hub_progress::kTutorialEnded) StorePref(data, key, "int", value);
    const std::filesystem::path script = dir.path() / "hire.json";
    std::ofstream(script) << R"([{"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
                                 {"at": 13, "press": "HUD/Hire/Register/Free"},
                                 {"at": 14, "walkTo": "Game/Points/Spawn", "within": 1}])";
    const std::filesystem::path file = data / "workerData.json";

    const pid_t game = Spawn(game_process::HeadlessArgs(
        {"--data-dir", data.string(), "--seconds", "600", "--input", script.string()}));
    // Killed once a few periodic saves have been written.
    nlohmann::json record;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < giveUp) {
        record = RegisterRecord(file);
        if (record.is_object() && record["RemainingTime"].get<double>() > 0.0 &&
            record["RemainingTime"].get<double>() < kHireSeconds - 3 * kSaveStep)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(game, SIGKILL);
    EXPECT_EQ(Wait(game), -1);
    // A start that plays no frame makes the renames the kill cut short:
    // the file then holds what the next start reads.
    ASSERT_EQ(Wait(Spawn(game_process::HeadlessArgs({"--data-dir", data.string(), "--seconds", "0"}))), 0);

    record = RegisterRecord(file);
    ASSERT_TRUE(record.is_object()) << "the file survives the kill whole";
    EXPECT_EQ(record["IsWorking"], true) << "the hire is not lost";
    const double saved = record["RemainingTime"].get<double>();
    // Written only on the 10 s steps of the hire: at most one step is lost.
    const double steps = (kHireSeconds - saved) / kSaveStep;
    EXPECT_NEAR(steps, std::round(steps), 0.01) << saved;
    EXPECT_GT(saved, 0.0);

    const std::filesystem::path report = dir.path() / "report.json";
    ASSERT_EQ(Wait(Spawn(game_process::HeadlessArgs(
                  {"--data-dir", data.string(), "--seconds", "10", "--report", report.string()}))),
              0);
    const nlohmann::json staff = ReadJson(report)["staff"][0];
    EXPECT_EQ(staff["working"], true);
    EXPECT_LE(staff["remaining"].get<double>(), saved);
    EXPECT_GT(staff["remaining"].get<double>(), saved - kSaveStep);
}

}  // namespace
