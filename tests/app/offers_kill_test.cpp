// Kills of the real executable at random instants after doubled income was
// bought: the save file is always whole; while the boost ran it holds what
// the last 10 s save wrote and the next start restores exactly that, never
// more than was bought; once it ended it holds nothing and nothing returns.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::Spawn;
using game_process::Wait;
using testing_support::TempDir;

constexpr const char* kTitle = "rewarded.titleDoubleIncome";
constexpr double kDuration = 120.0;
constexpr double kSaveStep = 10.0;
constexpr const char* kWatchDouble = R"([
  {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
  {"at": 42, "press": "HUD/Offers/Watch"}
])";
constexpr int kKills = 8;

std::vector<std::string> Args(const TempDir& dir, const std::string& seconds, bool watch)
{
    std::vector<std::string> args = game_process::HeadlessArgs({"--data-dir", (dir.path() / "data").string(), "--seconds",
                                                                seconds, "--report", (dir.path() / "report.json").string()});
    if (watch) {
        dir.WriteRaw("watch.json", kWatchDouble);
        args.push_back("--input");
        args.push_back((dir.path() / "watch.json").string());
    }
    return args;
}

// The saved seconds of the boost, or a negative number when the file holds none.
double Saved(const std::filesystem::path& file)
{
    const nlohmann::json saved = ReadJson(file);
    EXPECT_TRUE(saved.is_object()) << "the save file is not whole";
    if (!saved.is_object()) return -1.0;
    for (const nlohmann::json& record : saved["rewardedSave"])
        if (record["title"] == kTitle) return record["remainingTime"].get<double>();
    return -1.0;
}

TEST(OffersKill, AKillDuringDoubledIncomeNeitherLosesNorExtendsIt)
{
    std::mt19937 random(20261230);
    int midBoost = 0;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        TempDir dir;
        const std::filesystem::path file = dir.path() / "data" / "rewardedData.json";
        const pid_t game = Spawn(Args(dir, "400", true));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 120)(random)));
        kill(game, SIGKILL);
        Wait(game);
        // A start that plays no frame makes the renames the kill cut short:
        // the file then holds what the next start reads.
        ASSERT_EQ(Wait(Spawn(Args(dir, "0", false))), 0);

        const double saved = Saved(file);
        ASSERT_LE(saved, kDuration);
        if (saved > 0.0) {
            ++midBoost;
            // Saves fall on the claim and every 10 s after it.
            const double steps = (kDuration - saved) / kSaveStep;
            EXPECT_NEAR(steps, std::round(steps), 0.01) << saved;
        }

        ASSERT_EQ(Wait(Spawn(Args(dir, "9", false))), 0);
        const nlohmann::json report = ReadJson(dir.path() / "report.json");
        const nlohmann::json& boosts = report["offers"]["boosts"];
        if (saved <= 0.0) {
            EXPECT_TRUE(boosts.empty());
            EXPECT_EQ(report["incomeMultiplier"], 0);
            continue;
        }
        ASSERT_EQ(boosts.size(), 1u);
        const double restored = boosts[0]["remaining"].get<double>();
        EXPECT_LE(restored, saved);
        EXPECT_GT(restored, saved - 3.0);
        EXPECT_EQ(report["incomeMultiplier"], 1);
    }
    // Most kills land while the boost runs.
    EXPECT_GT(midBoost, 0);
}

}  // namespace
