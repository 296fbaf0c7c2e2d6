// The weekly quests and the skin shop through the real executable, its wall
// clock set with --now: quest progress following play, claims paying once,
// the weekly reset, a look worn after a restart, and damaged save files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::ReadText;
using game_process::StorePref;
using game_process::StoredPrefs;
using nlohmann::json;

constexpr const char* kMonday = "2027-01-04T09:00:00Z";
constexpr const char* kQuestIcon = "HUD/Quests/MenuButton";
constexpr const char* kQuestFile = "weeklyQuests.json";
constexpr const char* kSkinFile = "skinData.json";

std::string RowClaim(const std::string& id) { return "HUD/Quests/Board/Day0/Row" + id + "/Claim"; }

class QuestsSkinsRun : public ::testing::Test {
protected:
    QuestsSkinsRun() { setenv("TZ", "UTC", 1); }

    // A run of `seconds` from `now` playing `steps`, with frames of `dt` when given.
    json Play(const std::string& now, const json& steps, double seconds = 12, const std::string& dt = "")
    {
        const auto script = dir.path() / "script.json";
        std::ofstream(script) << WithRatingPutOff(steps).dump();
        std::filesystem::remove(report);
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
        std::vector<std::string> args = {"--data-dir", data.string(), "--seconds", std::to_string(seconds), "--now", now,
                                         "--input",    script.string(), "--report", report.string()};
        if (!dt.empty()) args.insert(args.end(), {"--dt", dt});
        const int code = game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(args), options));
        EXPECT_EQ(code, 0) << ReadText(dir.path() / "errors.txt");
        return ReadJson(report);
    }
    // A hub whose vehicle is bought asks for a rating at each start until it
    // is answered, above every other panel: the player puts it off first.
    static json WithRatingPutOff(const json& steps)
    {
        const json later = {{"at", 6.5}, {"press", "HUD/RateUs/Later"}};
        json kept = json::array();
        bool placed = false;
        for (const json& step : steps) {
            if (!placed && step.value("at", 0.0) > 6.5) {
                kept.push_back(later);
                placed = true;
            }
            kept.push_back(step);
        }
        if (!placed) kept.push_back(later);
        return kept;
    }
    // Presses each path in turn from 7 s on, once the game scene is up.
    json Press(const std::string& now, const std::vector<std::string>& paths)
    {
        json steps = json::array();
        double at = 7.0;
        for (const std::string& path : paths) {
            steps.push_back({{"at", at}, {"press", path}});
            at += 0.5;
        }
        return Play(now, steps);
    }
    // A start a day on opens the welcome-back panel over everything at about
    // 7 s, its claim showing 2.5 s later: the player claims, then presses.
    json PressAfterWelcomeBack(const std::string& now, const std::vector<std::string>& paths)
    {
        json steps = json::array({{{"at", 10}, {"press", "HUD/Offline/Claim"}}});
        double at = 10.5;
        for (const std::string& path : paths) {
            steps.push_back({{"at", at}, {"press", path}});
            at += 0.5;
        }
        return Play(now, steps, at + 1);
    }
    // The opening minutes of play, which check in, buy and clean.
    json OpeningMinutes(const std::string& now, double seconds)
    {
        return Play(now, ReadJson(std::filesystem::path(CONCOURSE_CONTENT_DIR) / "scripts/first-minutes.json"), seconds);
    }
    static json Row(const json& report, const std::string& id)
    {
        for (const json& row : report["quests"]["rows"])
            if (row["id"] == id) return row;
        return nullptr;
    }
    // The saved week without the quest every start advances.
    static json WithoutReturns(json week)
    {
        json kept = json::array();
        for (const json& quest : week["activeQuests"])
            if (quest["questName"] != "ReturnQuest") kept.push_back(quest);
        week["activeQuests"] = kept;
        return week;
    }

    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path report = dir.path() / "report.json";
};

TEST_F(QuestsSkinsRun, QuestsCountThePlayTheirClaimsPayOnceAndANewWeekStartsAfresh)
{
    json r = OpeningMinutes(kMonday, 600);
    EXPECT_EQ(Row(r, "CheckInQuest-0")["current"], r["stations"]["register"]["checkedIn"]);
    EXPECT_EQ(Row(r, "ReturnQuest-0")["current"], 1) << "each start counts";
    EXPECT_EQ(Row(r, "CleaningQuest-0")["current"], r["patchesCleaned"]);
    EXPECT_GE(Row(r, "CleaningQuest-0")["current"].get<int>(), 3);
    EXPECT_EQ(StoredPrefs(data).count("ShowWeekly"), 1u) << "the x-ray zone reveals the board";
    const int money = r["wallet"]["money"];

    // The check-in row pays 100 money at once and its 20 stars open the first chest, which pays 100 more.
    r = Press(kMonday, {kQuestIcon, RowClaim("CheckInQuest-0"), RowClaim("CheckInQuest-0"),
                        "HUD/Quests/Board/Chest0/Claim", "HUD/Quests/Board/Chest0/Claim"});
    EXPECT_EQ(r["wallet"]["money"], money + 200);
    EXPECT_EQ(r["quests"]["stars"], 20);
    EXPECT_EQ(Row(r, "CheckInQuest-0")["claimed"], true);
    EXPECT_EQ(r["quests"]["chests"], json::array({true, false, false, false, false}));

    r = Press("2027-01-05T09:00:00Z", {kQuestIcon, RowClaim("CheckInQuest-0"), "HUD/Quests/Board/Chest0/Claim"});
    EXPECT_EQ(r["wallet"]["money"], money + 200) << "nothing pays twice after a restart";
    EXPECT_EQ(r["quests"]["stars"], 20);
    EXPECT_EQ(Row(r, "ReturnQuest-0")["current"], 3);
    EXPECT_EQ(Row(r, "ReturnQuest-1")["current"], 1) << "a row counts from its own day";
    EXPECT_EQ(ReadJson(data / kQuestFile)["startDate"], "2027-01-04T00:00:00.0000000+00:00");

    r = Press("2027-01-11T09:00:00Z", {});
    EXPECT_EQ(ReadJson(data / kQuestFile)["startDate"], "2027-01-11T00:00:00.0000000+00:00");
    EXPECT_EQ(r["quests"]["stars"], 0);
    EXPECT_EQ(r["quests"]["chests"], json::array({false, false, false, false, false}));
    EXPECT_EQ(Row(r, "CheckInQuest-0")["current"], 0);
    EXPECT_EQ(Row(r, "CheckInQuest-0")["claimed"], false);
}

// Monday 10:00 plus `days`.
std::string DayOfTheWeek(int days) { return "2027-01-" + std::string(days < 6 ? "0" : "") + std::to_string(4 + days) + "T10:00:00Z"; }

// Each day of a week from a fresh start: half an hour of serving, as many
// starts as the day asks for, then that day's rows claimed from its tab. Every row is met
// on its own day, and the week's rows and chests leave in the inventory only
// entries that can be used: money comes at once, ticket packs as counts.
TEST_F(QuestsSkinsRun, EveryRowOfAWeekIsMetOnItsDayAndItsClaimsKeepOnlyUsableEntries)
{
    const json gift = OpeningMinutes(kMonday, 600)["inventory"];
    const json serving = ReadJson(std::filesystem::path(CONCOURSE_CONTENT_DIR) / "scripts/serving-hour.json");
    json r;
    for (int day = 0; day < 7; ++day) {
        const std::string now = DayOfTheWeek(day);
        // Coarse frames keep a week of serving short.
        const json served = Play(now, serving, 1800, "0.1");
        // This run and the claiming one are two starts.
        for (int starts = 2; starts < Row(served, "ReturnQuest-" + std::to_string(day))["target"]; ++starts) Press(now, {});
        std::vector<std::string> presses = {kQuestIcon, "HUD/Quests/Board/Tab" + std::to_string(day)};
        const std::string rows = "HUD/Quests/Board/Day" + std::to_string(day) + "/Row";
        for (const char* quest : {"CheckInQuest", "CleaningQuest", "ReturnQuest"})
            presses.push_back(rows + quest + "-" + std::to_string(day) + "/Claim");
        if (day == 6)
            for (int chest = 0; chest < 5; ++chest) presses.push_back("HUD/Quests/Board/Chest" + std::to_string(chest) + "/Claim");
        r = PressAfterWelcomeBack(now, presses);
        for (const json& row : r["quests"]["rows"])
            if (row["id"].get<std::string>().ends_with("-" + std::to_string(day))) {
                EXPECT_GE(row["current"], row["target"]) << now << " " << row;
                EXPECT_EQ(row["claimed"], true) << now << " " << row;
            }
    }
    EXPECT_EQ(r["quests"]["rows"].size(), 21u);
    EXPECT_EQ(r["quests"]["stars"], 350);
    EXPECT_EQ(r["quests"]["chests"], json::array({true, true, true, true, true}));
    // The first-run gift's keepsake pouch (0, no use) and money bag stay; seven
    // cleaning rows and the second chest keep five ticket packs each.
    ASSERT_EQ(gift, json::array({{{"item", "item.moneyPouch"}, {"amount", 0}}, {{"item", "item.moneyBag"}, {"amount", 1}},
                                 {{"item", "item.ticketPack"}, {"amount", 1}}}));
    EXPECT_EQ(r["inventory"], json::array({{{"item", "item.moneyPouch"}, {"amount", 0}}, {{"item", "item.moneyBag"}, {"amount", 1}},
                                           {{"item", "item.ticketPack"}, {"amount", 41}}}));
}

TEST_F(QuestsSkinsRun, ALookBoughtAndWornByScriptIsOnThePlayerAfterARestart)
{
    Press(kMonday, {});
    StorePref(data, "MoneyBalance", "int", 500);
    const json steps = json::array({{{"at", 7}, {"walkTo", "Game/SkinShop"}, {"within", 0.4}},
                                    {{"at", 12}, {"press", "HUD/Skins/Window/Head/Head_1/Money"}},
                                    {{"at", 12.5}, {"press", "HUD/Skins/Window/Head/Head_1/Money"}},
                                    {{"at", 13}, {"press", "HUD/Skins/Window/Pants/Pants_42/Free"}},
                                    {{"at", 13.5}, {"press", "HUD/Skins/Window/Close"}}});
    json r = Play(kMonday, steps, 15);
    EXPECT_EQ(r["wallet"]["money"], 350);
    EXPECT_EQ(r["skins"]["owned"], json::array({"Head_1", "Pants_42"}));

    r = Press(kMonday, {});
    EXPECT_EQ(r["skins"]["equipped"], json({{"Head", 1}, {"Pants", 42}}));
    EXPECT_EQ(r["skins"]["worn"]["Head"], "mesh.head.bald");
    EXPECT_EQ(r["skins"]["worn"]["Pants"], "mesh.pants.khaki");
    EXPECT_EQ(r["skins"]["worn"]["Chest"], "mesh.chest.uniform");
    EXPECT_EQ(r["wallet"]["money"], 350);
}

TEST_F(QuestsSkinsRun, AnAdLookIsBoughtAtItsThirdWatchedAdEvenAcrossARestart)
{
    const std::string ad = "HUD/Skins/Window/Head/Head_3/Ad";
    json r = Play(kMonday, json::array({{{"at", 8}, {"press", ad}}}), 20);
    EXPECT_EQ(r["ads"]["rewardsClaimed"], json::array({"Head_3"}));
    EXPECT_EQ(r["skins"]["owned"], json::array());
    r = Play(kMonday, json::array({{{"at", 8}, {"press", ad}}, {{"at", 20}, {"press", ad}}}), 32);
    EXPECT_EQ(r["skins"]["owned"], json::array({"Head_3"}));
    EXPECT_EQ(r["skins"]["worn"]["Head"], "mesh.head.blue");
    EXPECT_EQ(ReadJson(data / kSkinFile)["adsWatchedValues"], json::array({3}));
}

struct DamageCase {
    const char* name;
    const char* file;
    const char* bytes;
};

class DamagedSave : public QuestsSkinsRun, public ::testing::WithParamInterface<DamageCase> {};

// Every save but the damaged one stays as it was, byte for byte (the week
// only gains the start that this run is).
TEST_P(DamagedSave, TheGameStartsThatFeatureFreshKeepsTheBadFileAndLosesNothingElse)
{
    const DamageCase& c = GetParam();
    OpeningMinutes(kMonday, 120);
    Press(kMonday, {"HUD/Skins/Window/Pants/Pants_42/Free"});
    ASSERT_TRUE(std::filesystem::exists(data / kQuestFile));
    ASSERT_TRUE(std::filesystem::exists(data / kSkinFile));
    StorePref(data, "MoneyBalance", "int", 77);
    StorePref(data, "TicketBalance", "int", 9);
    std::ofstream(data / c.file, std::ios::binary | std::ios::trunc) << c.bytes;
    std::map<std::string, std::string> before = game_process::FolderContents(data);

    const json r = Press(kMonday, {});
    EXPECT_EQ(ReadText(data / (std::string(c.file) + ".bad")), c.bytes);
    EXPECT_EQ(r["wallet"]["money"], 77);
    EXPECT_EQ(r["wallet"]["tickets"], 9);
    const auto stored = StoredPrefs(data);
    EXPECT_EQ(stored.at("MoneyBalance"), 77);
    EXPECT_EQ(stored.at("TicketBalance"), 9);
    if (std::string(c.file) == kQuestFile) {
        EXPECT_EQ(r["quests"]["stars"], 0);
        EXPECT_EQ(Row(r, "CheckInQuest-0")["current"], 0);
        EXPECT_EQ(ReadJson(data / kQuestFile)["startDate"], "2027-01-04T00:00:00.0000000+00:00");
        EXPECT_EQ(r["skins"]["owned"], json::array({"Pants_42"}));
    } else {
        EXPECT_EQ(r["skins"]["owned"], json::array());
        EXPECT_EQ(r["skins"]["worn"]["Pants"], "mesh.pants.uniform");
        EXPECT_GT(Row(r, "CheckInQuest-0")["current"].get<int>(), 0);
    }
    const std::map<std::string, std::string> after = game_process::FolderContents(data);
    for (const auto& [name, bytes] : before) {
        if (name == c.file || name.rfind("prefs.db", 0) == 0 || name == "navigation") continue;
        ASSERT_TRUE(after.count(name)) << name;
        if (name == kQuestFile) EXPECT_EQ(WithoutReturns(json::parse(after.at(name))), WithoutReturns(json::parse(bytes)));
        else EXPECT_EQ(after.at(name), bytes) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSave,
                         ::testing::Values(DamageCase{"QuestsTruncated", kQuestFile, "{\"startDate\": \"2027-01-04T00:00:"},
                                           DamageCase{"QuestsGarbage", kQuestFile, "\x13\x37 not json at all \xff"},
                                           DamageCase{"SkinsTruncated", kSkinFile, "{\"purchasedSkinKeys\": [\"Pan"},
                                           DamageCase{"SkinsGarbage", kSkinFile, "<<<>>>\x01\x02"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
