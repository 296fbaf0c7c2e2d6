#pragma once
// Actions the kill tests cut short, each with the data folder it starts
// from, the script that makes it, and how a later start is judged: the
// action whole or not at all, nothing credited twice, lost or given free.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "app/save_folder_checks.h"

namespace kill_cases {

using game_process::ReadJson;
using game_process::ReadText;
using game_process::StorePref;
using nlohmann::json;

constexpr const char* kNow = "2027-01-04T09:00:00Z";
constexpr const char* kNextDay = "2027-01-05T10:00:00Z";
constexpr double kRestartSeconds = 8;

using Values = std::map<std::string, long long>;

// An action the kills cut short. `prepare` makes the data folder the action
// starts from; `observe` reads what the action changes from the report and
// the data folder of a later start; `judge` tells, for what the untouched
// folder and a start after a kill observe, why that state is one no play
// makes ("" when it is fine), and whether the action is done in it.
struct KillCase {
    const char* name;
    std::function<void(const std::filesystem::path& data)> prepare;
    const char* now;
    std::string script;
    // The action's game time, and the run's length.
    double at;
    double seconds;
    std::function<Values(const json& report, const std::filesystem::path& data)> observe;
    std::function<std::string(const Values& before, const Values& after, bool& done)> judge;
};

inline void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

// Starts a run of `seconds` on `data` playing `script`; the report and
// stderr go where asked, and killAt is CONCOURSE_KILL_AT_WRITE's value.
inline pid_t SpawnGame(const std::filesystem::path& data, const char* now, double seconds, const std::string& script,
                       const std::filesystem::path& report, const std::filesystem::path& errors,
                       const std::string& killAt = "")
{
    const std::filesystem::path scriptFile = data.parent_path() / "script.json";
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args = {"--data-dir", data.string(), "--seconds", std::to_string(seconds), "--now", now,
                                     "--input", scriptFile.string()};
    if (!report.empty()) {
        args.push_back("--report");
        args.push_back(report.string());
    }
    const save_folder_checks::ScopedVariable kill("CONCOURSE_KILL_AT_WRITE", killAt);
    game_process::SpawnOptions options;
    options.errors = errors;
    return game_process::Spawn(game_process::HeadlessArgs(args), options);
}

inline int RunGame(const std::filesystem::path& data, const char* now, double seconds, const std::string& script,
                   const std::filesystem::path& report, const std::filesystem::path& errors, const std::string& killAt = "")
{
    return game_process::Wait(SpawnGame(data, now, seconds, script, report, errors, killAt));
}

inline void Plant(const std::filesystem::path& data, const std::map<std::string, std::pair<std::string, double>>& prefs)
{
    for (const auto& [key, value] : prefs) StorePref(data, key, value.first, value.second);
    // Played through the tutorial, which else holds back the hiring spots and zones.
    for (const auto& [key, value] : hub_progress::kTutorialEnded) StorePref(data, key, "int", value);
}

// The gift is gone, so no walk picks it up on the way.
inline const std::map<std::string, std::pair<std::string, double>> kNoGift = {{"Gift", {"int", 0}},
                                                                       {"gift_MoneyAmount1", {"float", 0}}};

// A first run, then both menu icons as a bought buy zone leaves them.
inline void Installed(const std::filesystem::path& data)
{
    ASSERT_EQ(RunGame(data, kNow, 12, "[]", {}, "/dev/null"), 0);
    Plant(data, {{"ShowDaily", {"int", 1}}, {"ShowInventory", {"int", 1}}});
}

// Installed, then back the next day to claim the welcome-back money: the
// panel, which would stand above the calendar, stays away in the runs after.
inline void InstalledAndWelcomedBack(const std::filesystem::path& data)
{
    Installed(data);
    ASSERT_EQ(RunGame(data, kNextDay, 11, R"([{"at": 10, "press": "HUD/Offline/Claim"}])", {}, "/dev/null"), 0);
}

inline const json* Named(const json& list, const char* member, const std::string& name)
{
    for (const json& entry : list)
        if (entry[member] == name) return &entry;
    return nullptr;
}

inline long long Money(const json& report) { return report["wallet"]["money"].get<long long>(); }

inline bool Listed(const std::filesystem::path& data, const std::string& worker)
{
    const json saved = ReadJson(data / "workerData.json");
    if (!saved.is_object()) return false;
    for (const json& name : saved["purchasedWorkers"])
        if (name == worker) return true;
    return false;
}

inline long long Held(const json& report, const std::string& item)
{
    const json* entry = Named(report["inventory"], "item", item);
    return entry ? (*entry)["amount"].get<long long>() : 0;
}

inline std::string Unless(bool holds, const std::string& why) { return holds ? "" : why; }

inline std::string HireScript(const char* button)
{
    return std::string(R"([{"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
                          {"at": 13, "press": "HUD/Hire/Register/)") +
           button + R"("}])";
}

inline Values ObserveRegisterHire(const json& report, const std::filesystem::path& data)
{
    const json& clerk = *Named(report["staff"], "name", "staff.register");
    return {{"money", Money(report)},
            {"working", clerk["working"].get<bool>()},
            {"permanent", clerk["permanent"].get<bool>()},
            {"listed", Listed(data, "staff.register")},
            {"freeTaken", game_process::StoredPrefs(data).count("staff.registerFree")}};
}

inline const KillCase kCases[] = {
    {"HireWithMoney",
     [](const std::filesystem::path& data) {
         Plant(data, kNoGift);
         Plant(data, {{"BuyControllerID:1-0", {"int", 25}}, {"MoneyBalance", {"int", 1000}}});
     },
     kNow, HireScript("Money"), 13, 14.5, ObserveRegisterHire,
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("permanent");
         return Unless(after.at("working") == done && after.at("listed") == done &&
                           after.at("money") == before.at("money") - 150 * done,
                       "hired, listed and charged must go together");
     }},
    {"FreeHire",
     [](const std::filesystem::path& data) {
         Plant(data, kNoGift);
         Plant(data, {{"BuyControllerID:1-0", {"int", 25}}, {"MoneyBalance", {"int", 1000}}});
     },
     kNow, HireScript("Free"), 13, 14.5, ObserveRegisterHire,
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("freeTaken");
         return Unless(after.at("working") == done && after.at("listed") == done && !after.at("permanent") &&
                           after.at("money") == before.at("money"),
                       "a free hire and its used marker must go together");
     }},
    {"SkinPurchase",
     [](const std::filesystem::path& data) {
         Plant(data, kNoGift);
         Plant(data, {{"MoneyBalance", {"int", 500}}});
     },
     kNow,
     R"([{"at": 7, "walkTo": "Game/SkinShop", "within": 0.4},
         {"at": 12, "press": "HUD/Skins/Window/Head/Head_1/Money"}])",
     12, 13.5,
     [](const json& report, const std::filesystem::path&) {
         long long owned = 0;
         for (const json& look : report["skins"]["owned"]) owned += look == "Head_1";
         return Values{{"money", Money(report)}, {"owned", owned}};
     },
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("owned") == 1;
         return Unless(after.at("owned") <= 1 && after.at("money") == before.at("money") - 150 * done,
                       "the look must be owned exactly when it is paid for");
     }},
    {"ItemUse", Installed, kNow,
     R"([{"at": 7, "press": "HUD/Inventory/MenuIcon"}, {"at": 7.5, "press": "HUD/Inventory/Window/Grid/Slot1"},
         {"at": 8, "press": "HUD/Inventory/Window/Info/Use"}])",
     8, 9.5,
     [](const json& report, const std::filesystem::path&) {
         return Values{{"money", Money(report)}, {"bags", Held(report, "item.moneyBag")}};
     },
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("bags") == before.at("bags") - 1;
         return Unless((done || after.at("bags") == before.at("bags")) &&
                           after.at("money") == before.at("money") + 100 * done,
                       "a bag must leave the inventory exactly when its money arrives");
     }},
    {"CalendarDayWithTwoRewards", InstalledAndWelcomedBack, kNextDay,
     R"([{"at": 7, "press": "HUD/Calendar/MenuIcon"}, {"at": 7.5, "press": "HUD/Calendar/Window/Days/Day2/Claim"}])",
     7.5, 9,
     [](const json& report, const std::filesystem::path&) {
         return Values{{"money", Money(report)},
                       {"bags", Held(report, "item.moneyBag")},
                       {"normal", report["calendar"]["claimedNormal"][1].get<bool>()},
                       {"premium", report["calendar"]["claimedPremium"][1].get<bool>()}};
     },
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("normal");
         return Unless(after.at("premium") == done && after.at("bags") == before.at("bags") + 2 * done &&
                           after.at("money") == before.at("money") + 100 * done,
                       "a claimed day must hold both its rewards, once");
     }},
    {"QuestRowAndChest",
     [](const std::filesystem::path& data) {
         const std::filesystem::path opening = std::filesystem::path(CONCOURSE_CONTENT_DIR) / "scripts/first-minutes.json";
         ASSERT_EQ(RunGame(data, kNow, 600, ReadText(opening), {}, "/dev/null"), 0);
     },
     kNow,
     // The hub's vehicle is bought: its rating prompt, above the board, is put off.
     R"([{"at": 6.5, "press": "HUD/RateUs/Later"}, {"at": 7, "press": "HUD/Quests/MenuButton"},
         {"at": 7.5, "press": "HUD/Quests/Board/Day0/RowCheckInQuest-0/Claim"},
         {"at": 8, "press": "HUD/Quests/Board/Chest0/Claim"}])",
     7.5, 9,
     [](const json& report, const std::filesystem::path&) {
         return Values{{"money", Money(report)},
                       {"stars", report["quests"]["stars"].get<long long>()},
                       {"row", (*Named(report["quests"]["rows"], "id", "CheckInQuest-0"))["claimed"].get<bool>()},
                       {"chest", report["quests"]["chests"][0].get<bool>()}};
     },
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("chest");
         const long long row = after.at("row");
         return Unless((row || !done) && after.at("stars") == before.at("stars") + 20 * row &&
                           after.at("money") == before.at("money") + 100 * row + 100 * done,
                       "a claimed row pays 100 and 20 stars once, the chest they open 100 once");
     }},
    {"BuyZonePayment",
     [](const std::filesystem::path& data) {
         Plant(data, kNoGift);
         Plant(data, {{"MoneyBalance", {"int", 500}}});
     },
     kNow, R"([{"at": 6, "walkTo": "Game/BuyZones/Register", "within": 0.3}])", 6, 12,
     [](const json& report, const std::filesystem::path&) {
         const json& zone = *Named(report["buyZones"], "key", "BuyControllerID:1-0");
         return Values{{"money", Money(report)}, {"paid", zone["paid"].get<long long>()}, {"bought", zone["bought"].get<bool>()}};
     },
     [](const Values& before, const Values& after, bool& done) {
         done = after.at("bought");
         return Unless(after.at("money") + after.at("paid") == before.at("money") + before.at("paid") &&
                           (!done || after.at("paid") == 25),
                       "money leaves the wallet exactly as the zone is paid");
     }},
};

// What a start with no input observes: the case's values, empty when the
// start failed. Every problem of the start is a test failure naming `what`.
inline Values Restart(const KillCase& c, const std::filesystem::path& data, const std::filesystem::path& work,
                      const std::string& what)
{
    const auto report = work / "report.json";
    const auto errors = work / "errors.txt";
    std::filesystem::remove(report);
    EXPECT_EQ(RunGame(data, c.now, kRestartSeconds, "[]", report, errors), 0) << what << "\n" << ReadText(errors);
    const std::string log = ReadText(errors);
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << what << "\n" << log;
    EXPECT_EQ(save_folder_checks::LeftOvers(data), std::vector<std::string>{}) << what;
    const json played = ReadJson(report);
    return played.is_object() ? c.observe(played, data) : Values{};
}

// Makes the case's untouched folder under `work` and gives what a start on
// a copy of it observes.
inline Values PrepareUntouched(const KillCase& c, const std::filesystem::path& work)
{
    const std::filesystem::path untouched = work / "untouched";
    c.prepare(untouched);
    const std::filesystem::path play = work / "play";
    std::filesystem::remove_all(play);
    std::filesystem::copy(untouched, play, std::filesystem::copy_options::recursive);
    return Restart(c, play, work, "untouched");
}

// A fresh copy of the untouched folder in work/play, which it gives.
inline std::filesystem::path FreshPlay(const std::filesystem::path& work)
{
    const std::filesystem::path play = work / "play";
    std::filesystem::remove_all(play);
    std::filesystem::copy(work / "untouched", play, std::filesystem::copy_options::recursive);
    return play;
}

inline std::string Show(const Values& values)
{
    std::ostringstream out;
    for (const auto& [key, value] : values) out << key << "=" << value << " ";
    return out.str();
}

}  // namespace kill_cases
