// A save file the game may not read (mode 000, the game run by a user other
// than root, as root as nobody): the game says so naming it, plays that part
// fresh, and leaves the file exactly as it was for the whole run while the
// other saves load as they are.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "app/save_folder_checks.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::ReadText;
using nlohmann::json;
using testing_support::TempDir;

constexpr uid_t kNobody = 65534;
constexpr const char* kNow = "2027-01-04T09:00:00Z";

// A run that leaves all six saves: a claimed day, a free hire running, a
// look owned, doubled income running, check-ins counted.
constexpr const char* kEverySave = R"([
  {"at": 6.5, "press": "HUD/Calendar/MenuIcon"},
  {"at": 7, "press": "HUD/Calendar/Window/Days/Day1/Claim"},
  {"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
  {"at": 13, "press": "HUD/Hire/Register/Free"},
  {"at": 14, "walkTo": "Game/SkinShop", "within": 0.4},
  {"at": 19, "press": "HUD/Skins/Window/Head/Head_1/Money"},
  {"at": 19.5, "press": "HUD/Skins/Window/Pants/Pants_42/Free"},
  {"at": 20, "press": "HUD/Skins/Window/Close"},
  {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
  {"at": 42, "press": "HUD/Offers/Watch"}
])";
// The next run saves every part again: a look and a boost bought (again),
// the hire counting down, a start on the calendar and the board.
constexpr const char* kSavingAgain = R"([
  {"at": 7, "walkTo": "Game/SkinShop", "within": 0.4},
  {"at": 12, "press": "HUD/Skins/Window/Pants/Pants_42/Free"},
  {"at": 12.5, "press": "HUD/Skins/Window/Close"},
  {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
  {"at": 42, "press": "HUD/Offers/Watch"}
])";

struct UnreadableCase {
    const char* file;
    // Whether that part started fresh in the second run, by its report.
    std::function<bool(const json& report)> fresh;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.file; }

const json* Named(const json& list, const char* member, const std::string& name)
{
    for (const json& entry : list)
        if (entry[member] == name) return &entry;
    return nullptr;
}

const UnreadableCase kCases[] = {
    {"inventory.json", [](const json& r) { return !Named(r["inventory"], "item", "item.moneyBag") ||
                                                  (*Named(r["inventory"], "item", "item.moneyBag"))["amount"] == 0; }},
    {"daily_login.json", [](const json& r) { return r["calendar"]["claimedNormal"][0] == false; }},
    {"workerData.json", [](const json& r) { return r["staff"][0]["working"] == false; }},
    // Only the boost bought this run, 3 s before the end, out of its 120 s.
    {"rewardedData.json",
     [](const json& r) {
         const json& boosts = r["offers"]["boosts"];
         return boosts.size() == 1 && std::abs(boosts[0]["remaining"].get<double>() - 117) < 2;
     }},
    // Only this run's check-ins are counted.
    {"weeklyQuests.json",
     [](const json& r) {
         return (*Named(r["quests"]["rows"], "id", "CheckInQuest-0"))["current"] == r["stations"]["register"]["checkedIn"];
     }},
    {"skinData.json", [](const json& r) { return r["skins"]["owned"] == json::array({"Pants_42"}); }},
};

class UnreadableSave : public ::testing::TestWithParam<UnreadableCase> {
protected:
    int Play(const std::vector<std::string>& args, const game_process::SpawnOptions& options = {})
    {
        game_process::SpawnOptions o = options;
        o.errors = dir.path() / "errors.txt";
        return game_process::Wait(game_process::Spawn(args, o));
    }
    std::vector<std::string> Args(const std::vector<std::string>& args, const std::string& script, double seconds)
    {
        const auto scriptFile = out / "script.json";
        std::ofstream(scriptFile) << script;
        std::vector<std::string> all = {"--data-dir", data.string(), "--now", kNow, "--seconds", std::to_string(seconds),
                                        "--input", scriptFile.string(), "--report", report.string()};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    std::string Errors() const { return ReadText(dir.path() / "errors.txt"); }

    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path out = dir.path() / "out";
    const std::filesystem::path report = out / "report.json";
};

TEST_P(UnreadableSave, IsToldLeftAsItIsAndItsPartStartsFresh)
{
    const UnreadableCase& c = GetParam();
    std::filesystem::create_directories(out);
    std::filesystem::permissions(out, std::filesystem::perms::all);
    // The register and the x-ray bought, the calendar shown, money for a look.
    for (const auto& [key, value] : {std::pair{"BuyControllerID:1-0", 25}, {"BuyControllerID:1-1", 35}, {"Gift", 0},
                                     {"ShowDaily", 1}, {"MoneyBalance", 500}})
        game_process::StorePref(data, key, "int", value);
    for (const auto& [key, value] : hub_progress::kTutorialEnded) game_process::StorePref(data, key, "int", value);
    ASSERT_EQ(Play(game_process::HeadlessArgs(Args({}, kEverySave, 50))), 0) << Errors();
    const json before = ReadJson(report);

    const std::filesystem::path file = data / c.file;
    const std::string bytes = ReadText(file);
    ASSERT_FALSE(bytes.empty());
    ::chmod(file.c_str(), 0);
    game_process::SpawnOptions options;
    if (geteuid() == 0) {
        options.user = kNobody;
        for (const auto& entry : std::filesystem::directory_iterator(data)) ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(data.c_str(), kNobody, kNobody), 0);
    }
    const game_process::Install game = game_process::CopyForAnyUser(dir.path() / "game");
    std::filesystem::remove(report);

    ASSERT_EQ(Play(game_process::HeadlessArgs(Args({}, kSavingAgain, 45), game), options), 0) << Errors();
    const std::string told = "cannot read '" + std::string(c.file) + "'";
    EXPECT_NE(Errors().find(told), std::string::npos) << Errors();
    const json after = ReadJson(report);
    EXPECT_TRUE(c.fresh(after)) << after.dump(1);
    EXPECT_EQ(after["wallet"], before["wallet"]) << "the preferences loaded as they were";
    for (const UnreadableCase& other : kCases) {
        if (std::string(other.file) == c.file) continue;
        EXPECT_FALSE(other.fresh(after)) << other.file << " loaded as it was";
    }

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0u);
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadText(file), bytes) << "the unreadable file is left as it was";
    EXPECT_EQ(save_folder_checks::LeftOvers(data), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Saves, UnreadableSave, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

}  // namespace
