// Kills of the real executable at random instants after doubled income was
// bought: the save file is always whole; while the boost ran it holds what
// the last 10 s save wrote and the next start restores exactly that, never
// more than was bought; once it ended it holds nothing and nothing returns.
#include <gtest/gtest.h>

#include <algorithm>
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
// A headless run plays the boost's 120 s at 1/60 s a frame in a few tens of
// milliseconds; at 200 frames a second of game time the kills' instants lie
// further apart than the scheduler's jitter.
constexpr const char* kKilledRunFrame = "0.005";
// The kills spread over a little more than the boost lasts.
constexpr double kKillSpread = 1.2;

std::vector<std::string> Args(const TempDir& dir, const std::string& seconds, bool watch)
{
    std::vector<std::string> args = game_process::HeadlessArgs({"--data-dir", (dir.path() / "data").string(), "--seconds",
                                                                seconds, "--report", (dir.path() / "report.json").string()});
    if (watch) {
        dir.WriteRaw("watch.json", kWatchDouble);
        args.insert(args.end(), {"--input", (dir.path() / "watch.json").string(), "--dt", kKilledRunFrame});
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

template <class Done>
void WaitUntil(const Done& done)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// How long the boost runs by the wall clock on this machine and build, from
// the claim's save to the save that ends it, in a run left alone.
std::chrono::steady_clock::duration BoostWallTime()
{
    TempDir dir;
    const std::filesystem::path file = dir.path() / "data" / "rewardedData.json";
    const pid_t game = Spawn(Args(dir, "400", true));
    WaitUntil([&] { return std::filesystem::exists(file); });
    const auto claimed = std::chrono::steady_clock::now();
    WaitUntil([&] { return Saved(file) < 0.0; });
    const auto ended = std::chrono::steady_clock::now();
    kill(game, SIGKILL);
    Wait(game);
    return ended - claimed;
}

TEST(OffersKill, AKillDuringDoubledIncomeNeitherLosesNorExtendsIt)
{
    // The shorter of two, so that a busy moment of the machine does not
    // stretch it past what the kills' runs take.
    const auto boost = std::min(BoostWallTime(), BoostWallTime());
    std::mt19937 random(20261230);
    int midBoost = 0;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        TempDir dir;
        const std::filesystem::path file = dir.path() / "data" / "rewardedData.json";
        const pid_t game = Spawn(Args(dir, "400", true));
        WaitUntil([&] { return std::filesystem::exists(file); });
        std::this_thread::sleep_for(boost * std::uniform_real_distribution<double>(0.0, kKillSpread)(random));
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
        // The last 10 s save falls as the boost ends, a fraction of a second
        // before the file is emptied: the restart spends that before its report.
        if (saved < kSaveStep) {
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
