// The money loop through the real executable: a scripted walk onto the gift
// pile, restarts, and kills in the middle of pick-ups.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/temp_dir.h"

extern char** environ;

namespace {

using nlohmann::json;
using testing_support::TempDir;

constexpr int kGift = 60;
// The game scene is up from 6 s; one second to the right ends on the gift pile.
constexpr const char* kWalkToGift = R"([{"at": 6, "stick": [1, 0]}, {"at": 7, "stick": [0, 0]}])";

std::vector<std::string> GameArgs(const TempDir& dir, const std::string& seconds, bool walk)
{
    std::vector<std::string> args = {CONCOURSE_BINARY, "--headless", "--content", CONCOURSE_CONTENT_DIR,
                                     "--data-dir", (dir.path() / "data").string(), "--seconds", seconds,
                                     "--report", (dir.path() / "report.json").string()};
    if (walk) {
        dir.WriteRaw("walk.json", kWalkToGift);
        args.push_back("--input");
        args.push_back((dir.path() / "walk.json").string());
    }
    return args;
}

pid_t Spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

json PlayGame(const TempDir& dir, const std::string& seconds, bool walk = false)
{
    EXPECT_EQ(Wait(Spawn(GameArgs(dir, seconds, walk))), 0);
    std::ifstream in(dir.path() / "report.json");
    return json::parse(in, nullptr, false);
}

// Every stored preference as a number (strings read as 0).
std::map<std::string, double> StoredPrefs(const TempDir& dir)
{
    std::map<std::string, double> out;
    sqlite3* db = nullptr;
    const std::string file = (dir.path() / "data" / "prefs.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr) == SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = sqlite3_column_double(query, 1);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return out;
}

void StorePref(const TempDir& dir, const std::string& key, const std::string& kind, double value)
{
    std::filesystem::create_directories(dir.path() / "data");
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "data" / "prefs.db").string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr, nullptr, nullptr);
    const std::string text = kind == "int" ? std::to_string(static_cast<long long>(value)) : std::to_string(value);
    const std::string insert = "INSERT INTO prefs VALUES('" + key + "', '" + kind + "', " + text + ")";
    sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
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

// Kills the walk run at a random instant after the pick-up began (its first
// frame stores "Gift"); the next start must hold the same sum.
TEST(MoneyRun, KillingThePickUpAtRandomNeverLosesOrDoublesMoney)
{
    std::mt19937 random(20261230);
    int cutMidway = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        TempDir dir;
        const pid_t game = Spawn(GameArgs(dir, "9", true));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!StoredPrefs(dir).count("Gift") && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        kill(game, SIGKILL);
        Wait(game);

        const auto stored = StoredPrefs(dir);
        const double storedWallet = stored.count("MoneyBalance") ? stored.at("MoneyBalance") : 0.0;
        if (storedWallet > 0 && storedWallet < kGift) ++cutMidway;
        const json after = PlayGame(dir, "6.5");
        EXPECT_EQ(after["wallet"]["money"].get<int>() + PiledMoney(after), kGift) << "attempt " << attempt;
        EXPECT_EQ(after["wallet"]["money"].get<int>(), StoredPrefs(dir).at("MoneyBalance")) << "attempt " << attempt;
    }
    // Most kills land while bills are still flying; under the sanitizers the
    // game is too slow for that to be sure, and the sums above still hold.
    RecordProperty("cutMidway", cutMidway);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_GT(cutMidway, 0);
#endif
}

}  // namespace
