// The money loop through the real executable: a scripted walk onto the gift
// pile, restarts, and kills in the middle of pick-ups.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::Spawn;
using game_process::Wait;
using nlohmann::json;
using testing_support::TempDir;

constexpr int kGift = 60;
// The game scene is up from 6 s; one second to the right ends on the gift pile.
constexpr const char* kWalkToGift = R"([{"at": 6, "stick": [1, 0]}, {"at": 7, "stick": [0, 0]}])";

std::vector<std::string> GameArgs(const TempDir& dir, const std::string& seconds, bool walk)
{
    std::vector<std::string> args = game_process::HeadlessArgs({"--data-dir", (dir.path() / "data").string(), "--seconds",
                                                                seconds, "--report", (dir.path() / "report.json").string()});
    if (walk) {
        dir.WriteRaw("walk.json", kWalkToGift);
        args.push_back("--input");
        args.push_back((dir.path() / "walk.json").string());
    }
    return args;
}

json PlayGame(const TempDir& dir, const std::string& seconds, bool walk = false)
{
    EXPECT_EQ(Wait(Spawn(GameArgs(dir, seconds, walk))), 0);
    return ReadJson(dir.path() / "report.json");
}

std::map<std::string, double> StoredPrefs(const TempDir& dir) { return game_process::StoredPrefs(dir.path() / "data"); }

void StorePref(const TempDir& dir, const std::string& key, const std::string& kind, double value)
{
    game_process::StorePref(dir.path() / "data", key, kind, value);
}

const json* Pile(const json& report, const std::string& name)
{
    for (const json& pile : report["piles"])
        if (pile["name"] == name) return &pile;
    return nullptr;
}

int PiledMoney(const json& report)
{
    int sum = 0;
    for (const json& pile : report["piles"]) sum += pile["amount"].get<int>();
    return sum;
}

TEST(MoneyRun, WalkingOntoTheGiftPileMovesExactlyItsAmountAndARestartKeepsIt)
{
    TempDir dir;
    // The gift's step behind, its reward stays out of the pile's sum.
    for (const auto& [key, value] : hub_progress::kGiftStepDone) StorePref(dir, key, "int", value);
    const json first = PlayGame(dir, "12", true);
    EXPECT_EQ(first["wallet"]["money"], kGift);
    const auto prefs = StoredPrefs(dir);
    EXPECT_EQ(prefs.at("MoneyBalance"), kGift);
    EXPECT_EQ(prefs.at("gift_MoneyAmount1"), 0.0);
    EXPECT_TRUE(prefs.count("Gift"));

    const json second = PlayGame(dir, "8");
    EXPECT_EQ(second["wallet"]["money"], kGift);
    EXPECT_EQ(Pile(second, "Game/GiftPile"), nullptr);
}

TEST(MoneyRun, PilesLeftUnpickedComeBackAfterARestart)
{
    TempDir dir;
    // A register with money on its pile has been bought; more than any price reads as bought.
    StorePref(dir, "BuyControllerID:1-0", "int", 100000);
    StorePref(dir, "register_MoneyAmount1", "float", 7);
    for (const auto& [key, value] : hub_progress::kGiftStepDone) StorePref(dir, key, "int", value);
    for (int run = 0; run < 2; ++run) {
        const json report = PlayGame(dir, "8");
        const json* gift = Pile(report, "Game/GiftPile");
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ((*gift)["visibleBills"], kGift);
        const json* desk = Pile(report, "Game/Stations/Register/MoneyPile");
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ((*desk)["amount"], 7);
        EXPECT_EQ((*desk)["visibleBills"], 7);
        EXPECT_EQ(report["wallet"]["money"], 0);
        EXPECT_EQ(StoredPrefs(dir).at("register_MoneyAmount1"), 7.0);
    }
}

// A money transfer the kill tests cut short: what is planted before the run,
// the walk that starts it, and how the money is counted in the store and in
// the report of the next start.
struct KillCase {
    const char* name;
    std::map<std::string, std::pair<std::string, double>> planted;
    std::string walk;
    int total;
    // The stored key whose change marks the transfer's first committed frame.
    std::string startKey;
    // Where the money not in the wallet is: a buy zone's key, or the piles.
    std::string zoneKey;
    int maxSleepMicroseconds;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

// The gift is gone, and its tutorial step with it, so no walk picks it up on the way.
const std::map<std::string, std::pair<std::string, double>> kNoGift = {
    {"Gift", {"int", 0}}, {"gift_MoneyAmount1", {"float", 0}}, {hub_progress::kStepKey, {"int", 1}}};

std::map<std::string, std::pair<std::string, double>> WithoutGift(std::map<std::string, std::pair<std::string, double>> p)
{
    p.insert(kNoGift.begin(), kNoGift.end());
    return p;
}

const KillCase kKillCases[] = {
    // The gift's step behind, its reward stays out of the sums.
    {"GiftPile", {{hub_progress::kStepKey, {"int", 1}}}, kWalkToGift, kGift, "Gift", "", 3000},
    // The register is bought; its pile holds more units than it shows.
    {"StationPileOverItsVisibleLimit",
     WithoutGift({{"BuyControllerID:1-0", {"int", 25}}, {"register_MoneyAmount1", {"float", 100}}}),
     R"([{"at": 6, "walkTo": "Game/Stations/Register/MoneyPile", "within": 0.3}])", 100, "MoneyBalance", "", 5000},
    // With the tutorial played through, the purchase pays no step's reward.
    {"BuyZonePayment", WithoutGift({{"MoneyBalance", {"int", 500}}, {hub_progress::kCompletedKey, {"int", 1}}}),
     R"([{"at": 6, "walkTo": "Game/BuyZones/Register", "within": 0.3}])", 500, "BuyControllerID:1-0",
     "BuyControllerID:1-0", 5000},
};

// Under the sanitizers a run is many times slower; fewer kills keep the suite quick.
#ifdef __SANITIZE_ADDRESS__
constexpr int kKillAttempts = 15;
#else
constexpr int kKillAttempts = 40;
#endif

class KillAtRandom : public ::testing::TestWithParam<KillCase> {
protected:
    const KillCase& c = GetParam();

    std::vector<std::string> Args(const TempDir& dir, const std::string& seconds, bool walk) const
    {
        std::vector<std::string> args = GameArgs(dir, seconds, false);
        if (walk) {
            dir.WriteRaw("walk.json", c.walk);
            args.push_back("--input");
            args.push_back((dir.path() / "walk.json").string());
        }
        return args;
    }

    bool Started(const std::map<std::string, double>& stored) const
    {
        const auto it = stored.find(c.startKey);
        if (it == stored.end()) return false;
        const auto planted = c.planted.find(c.startKey);
        return planted == c.planted.end() || it->second != planted->second.second;
    }

    int NotInTheWallet(const std::map<std::string, double>& stored) const
    {
        if (!c.zoneKey.empty()) return static_cast<int>(game_process::StoredOr(stored, c.zoneKey));
        int sum = 0;
        for (const auto& [key, value] : stored)
            if (key.find("_MoneyAmount") != std::string::npos) sum += static_cast<int>(value);
        return sum;
    }

    int NotInTheWallet(const json& report) const
    {
        if (c.zoneKey.empty()) return PiledMoney(report);
        for (const json& zone : report["buyZones"])
            if (zone["key"] == c.zoneKey) return zone["paid"].get<int>();
        return 0;
    }
};

// Kills the run at a random instant after the transfer's first commit; the
// store and the next start must hold the same sum.
TEST_P(KillAtRandom, NeverLosesOrDoublesMoney)
{
    std::mt19937 random(20261230);
    int cutMidway = 0;
    // Most kills land while the money is moving; under the sanitizers the
    // game is too slow for that to be sure, and the sums below still hold. A
    // loaded machine may need a few more tries before one lands midway.
#ifdef __SANITIZE_ADDRESS__
    constexpr bool kExpectMidway = false;
#else
    constexpr bool kExpectMidway = true;
#endif
    const auto moreTries = [&](int attempt) {
        return attempt < kKillAttempts || (kExpectMidway && cutMidway == 0 && attempt < 4 * kKillAttempts);
    };
    for (int attempt = 0; moreTries(attempt); ++attempt) {
        TempDir dir;
        for (const auto& [key, value] : c.planted) StorePref(dir, key, value.first, value.second);
        const pid_t game = Spawn(Args(dir, "12", true));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Started(StoredPrefs(dir)) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, c.maxSleepMicroseconds)(random)));
        kill(game, SIGKILL);
        Wait(game);

        const auto stored = StoredPrefs(dir);
        const int storedWallet = static_cast<int>(game_process::StoredOr(stored, "MoneyBalance"));
        EXPECT_EQ(storedWallet + NotInTheWallet(stored), c.total) << "attempt " << attempt;
        if (storedWallet != c.total && NotInTheWallet(stored) != c.total) ++cutMidway;

        EXPECT_EQ(Wait(Spawn(Args(dir, "6.5", false))), 0);
        const json after = ReadJson(dir.path() / "report.json");
        EXPECT_EQ(after["wallet"]["money"].get<int>() + NotInTheWallet(after), c.total) << "attempt " << attempt;
        EXPECT_EQ(after["wallet"]["money"].get<int>(), StoredPrefs(dir).at("MoneyBalance")) << "attempt " << attempt;
    }
    RecordProperty("cutMidway", cutMidway);
    if (kExpectMidway) {
        EXPECT_GT(cutMidway, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Transfers, KillAtRandom, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
