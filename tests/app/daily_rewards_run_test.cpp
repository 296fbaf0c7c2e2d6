// The login calendar and the inventory through the real executable, its
// wall clock set with --now: claims across restarts on day 1, day 2, day 8
// and a week later, an item used by script, and damaged save files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_process.h"
#include "engine/clock/date_text.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::ReadText;
using game_process::StorePref;
using game_process::StoredPrefs;
using nlohmann::json;

constexpr const char* kCalendarIcon = "HUD/Calendar/MenuIcon";
constexpr const char* kFirstMorning = "2027-01-04T09:00:00Z";

std::string Claim(int day) { return "HUD/Calendar/Window/Days/Day" + std::to_string(day) + "/Claim"; }

class DailyRewardsRun : public ::testing::Test {
protected:
    // A run from `now` that presses each path in turn and ends a second after
    // the last. Before them the offline earnings panel, which a return opens
    // over the HUD, is claimed once its button shows.
    json Play(const std::string& now, const std::vector<std::string>& presses = {})
    {
        // Steps run on the game's own time in seconds. With two presses the offline panel is
        // claimed at 13.5, the paths are pressed at 14.0 and 14.5, and the run is given 16.0
        // seconds. Without presses it is given 12.0 and the offline earnings stay unclaimed.
        json steps = json::array();
        if (!presses.empty()) steps.push_back({{"at", 13.5}, {"press", "HUD/Offline/Claim"}});
        double at = presses.empty() ? 11.0 : 14.0;
        for (const std::string& path : presses) {
            steps.push_back({{"at", at}, {"press", path}});
            at += 0.5;
        }
        const auto script = dir.path() / "script.json";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the game is spawned.
        std::ofstream(script) << steps.dump();
        // A report left by the run before would otherwise be read as this run's when the game ends
        // without writing one.
        std::filesystem::remove(report);
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
        const int code = game_process::Wait(game_process::Spawn(
            game_process::HeadlessArgs({"--data-dir", data.string(), "--seconds", std::to_string(at + 1.0), "--now",
                                        now, "--input", script.string(), "--report", report.string()}),
            options));
        // A fatal ASSERT cannot stand in a function that returns a value, so a failed run is
        // recorded here and the test goes on with whatever ReadJson gives.
        EXPECT_EQ(code, 0) << ReadText(dir.path() / "errors.txt");
        return ReadJson(report);
    }
    // A first run, then both menu icons as a bought buy zone leaves them.
    void Install()
    {
        // This run must come first: it sets the calendar's anchor and hands out the first-run gift
        // that the tests count on. Play waits for the game to end, so the preferences below are
        // planted while no game has the database open.
        Play(kFirstMorning);
        StorePref(data, "ShowDaily", "int", 1);
        StorePref(data, "ShowInventory", "int", 1);
    }
    json SavedCalendar() const { return ReadJson(data / "daily_login.json"); }
    // The date is kept as the saved text, so comparing two anchors shows a move of even the
    // smallest step the format can write.
    std::string Anchor() const { return SavedCalendar()["firstLoginDate"]; }
    static int Held(const json& report, const std::string& item)
    {
        // An item that is missing and one listed with amount 0 both give 0, so a test that needs
        // to tell them apart compares the whole inventory.
        int amount = 0;
        for (const json& entry : report["inventory"])
            if (entry["item"] == item) amount += entry["amount"].get<int>();
        return amount;
    }

    // Must stay ahead of the two paths below, which are built from it in declaration order. The
    // script, the report and the error log lie beside the data folder, not in it.
    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path report = dir.path() / "report.json";
};

// The calendar starts with the game scene, a few seconds into a run.
bool StartsSecondsAfter(const std::string& anchor, const std::string& runStart)
{
    const auto at = engine::ParseDate(anchor);
    const auto start = engine::ParseDate(runStart);
    // The anchor must be later than the start and less than ten seconds after it. A text that does
    // not parse counts as a failure instead of being dereferenced.
    return at && start && *at > *start && *at - *start < std::chrono::seconds(10);
}

std::string WeeksLater(const std::string& anchor, int weeks)
{
    // The anchor must parse, since the result is used unchecked. One week turns 4 January 09:00:05
    // into 11 January 09:00:05, written in the form the save uses so that the texts can be
    // compared.
    return engine::FormatDate(*engine::ParseDate(anchor) + std::chrono::days(7 * weeks));
}

std::vector<bool> Days(std::initializer_list<int> open)
{
    // Days count from 1 and the list from 0: Days({1, 2}) is true, true and then five times false.
    // A number outside 1 to 7 would write past the list.
    std::vector<bool> days(7, false);
    for (const int d : open) days[static_cast<size_t>(d - 1)] = true;
    return days;
}

TEST_F(DailyRewardsRun, EachDayOpensInTurnEachClaimCreditsOnceAndEveryWeekStartsAgain)
{
    Install();
    const std::string anchor = Anchor();
    EXPECT_TRUE(StartsSecondsAfter(anchor, kFirstMorning)) << anchor;

    // Day 1 is pressed twice in one run, and only the first press may credit: one of each from the
    // gift and one from the claim make 2.
    json r = Play("2027-01-04T12:00:00Z", {kCalendarIcon, Claim(1), Claim(1)});
    EXPECT_EQ(r["calendar"]["day"], 1);
    EXPECT_EQ(r["calendar"]["available"], Days({1}));
    EXPECT_EQ(r["calendar"]["claimedNormal"], Days({1}));
    EXPECT_EQ(r["calendar"]["claimedPremium"], Days({1}));
    // The first-run gift held one of each already.
    EXPECT_EQ(Held(r, "item.moneyBag"), 2);
    EXPECT_EQ(Held(r, "item.ticketPack"), 2);

    // The same day in a new process: the claim has to come back from the save for this press to
    // add nothing.
    r = Play("2027-01-04T20:00:00Z", {kCalendarIcon, Claim(1)});
    EXPECT_EQ(Held(r, "item.moneyBag"), 2) << "day 1 was claimed already";
    EXPECT_EQ(Anchor(), anchor);

    // Read before r is replaced by the next run, as the starting point for the sum below.
    const int money = r["wallet"]["money"];
    r = Play("2027-01-05T10:00:00Z", {kCalendarIcon, Claim(2), Claim(2)});
    EXPECT_EQ(r["calendar"]["day"], 2);
    EXPECT_EQ(r["calendar"]["available"], Days({1, 2}));
    EXPECT_EQ(r["calendar"]["claimedNormal"], Days({1, 2}));
    EXPECT_EQ(Held(r, "item.moneyBag"), 4);
    // Play claims the offline earnings before it presses the calendar, so they are part of the
    // balance. The remaining 100 is paid once although day 2 was pressed twice.
    EXPECT_EQ(r["wallet"]["money"], money + r["offline"]["amount"].get<int>() + 100) << "day 2's premium is used at once";

    // Seven days and about an hour after the anchor, so a new week has begun. The anchor moves by
    // exactly a week, not to the time of this login, and day 1 can be claimed again: 4 bags become
    // 5.
    r = Play("2027-01-11T10:00:00Z", {kCalendarIcon, Claim(1)});
    EXPECT_EQ(Anchor(), WeeksLater(anchor, 1));
    EXPECT_EQ(r["calendar"]["available"], Days({1}));
    EXPECT_EQ(r["calendar"]["claimedNormal"], Days({1}));
    EXPECT_EQ(Held(r, "item.moneyBag"), 5);

    // Another week on, with nothing pressed: the start alone must move the anchor and clear the
    // claims.
    r = Play("2027-01-18T10:00:00Z");
    EXPECT_EQ(Anchor(), WeeksLater(anchor, 2));
    EXPECT_EQ(r["calendar"]["available"], Days({1}));
    EXPECT_EQ(r["calendar"]["claimedNormal"], Days({}));
    EXPECT_EQ(r["calendar"]["claimedPremium"], Days({}));
}

// Every item the calendar gives is in the hub's own catalogue, so a restart
// keeps all of them.
TEST_F(DailyRewardsRun, EveryItemOfAWeeksClaimsIsStillHeldAfterARestart)
{
    Install();
    std::vector<std::string> presses = {kCalendarIcon};
    for (int day = 1; day <= 7; ++day) presses.push_back(Claim(day));
    // Six days and three hours after the anchor is the seventh day, so all seven claims are open
    // in a single run.
    const json claimed = Play("2027-01-10T12:00:00Z", presses);
    ASSERT_EQ(claimed["calendar"]["claimedNormal"], Days({1, 2, 3, 4, 5, 6, 7}));
    // The first-run gift, then the kept rewards in the order they first came.
    const json held = json::array({{{"item", "item.moneyPouch"}, {"amount", 0}},
                                   {{"item", "item.moneyBag"}, {"amount", 7}},
                                   {{"item", "item.ticketPack"}, {"amount", 7}},
                                   {{"item", "item.hoverboard"}, {"amount", 4}},
                                   {{"item", "item.moneyCase"}, {"amount", 4}}});
    EXPECT_EQ(claimed["inventory"], held);
    // The same clock and no presses, so the list can only come from the save. The comparison
    // covers the order and the pouch's entry with amount 0 as well.
    EXPECT_EQ(Play("2027-01-10T12:00:00Z")["inventory"], held);
}

TEST_F(DailyRewardsRun, AClockSetBackOpensNothingAndMovesNothing)
{
    Install();
    const std::string anchor = Anchor();
    // A day before the anchor. The day reads 0, the claim press must do nothing, and the anchor
    // must not follow the clock back.
    const json r = Play("2027-01-03T09:00:00Z", {kCalendarIcon, Claim(1)});
    EXPECT_EQ(r["calendar"]["day"], 0);
    EXPECT_EQ(r["calendar"]["available"], Days({}));
    EXPECT_EQ(r["calendar"]["claimedNormal"], Days({}));
    EXPECT_EQ(Anchor(), anchor);
}

TEST_F(DailyRewardsRun, AnItemUsedByScriptPaysOnceAndLeavesTheInventory)
{
    Install();
    const std::string slot = "HUD/Inventory/Window/Grid/Slot1";
    const std::string use = "HUD/Inventory/Window/Info/Use";
    const json before = Play(kFirstMorning);
    // Exactly one bag is held, so the second press on Use below has nothing left to spend.
    ASSERT_EQ(before["inventory"][1], json({{"item", "item.moneyBag"}, {"amount", 1}}));
    const json r = Play(kFirstMorning, {"HUD/Inventory/MenuIcon", slot, use, use});
    // The clock stands where it stood in the run before, so the sum has no offline earnings in it,
    // only the bag's 100, paid once.
    EXPECT_EQ(r["wallet"]["money"], before["wallet"]["money"].get<int>() + 100);
    EXPECT_EQ(Held(r, "item.moneyBag"), 0);
    const json again = Play(kFirstMorning);
    EXPECT_EQ(again["wallet"]["money"], r["wallet"]["money"]);
    EXPECT_EQ(again["inventory"], r["inventory"]);
}

// One way to spoil a save: file is overwritten with text, while other must come through byte for
// byte. The name becomes part of the test's name.
struct DamagedSave {
    const char* name;
    const char* file;
    const char* other;
    const char* text;
};

// DailyRewardsRun is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class DamagedSaveRun : public DailyRewardsRun, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaveRun, StartsThatFeatureFreshKeepsTheFileAndLosesNothingElse)
{
    const DamagedSave& c = GetParam();
    Install();
    // Claims day 1 a day late, so that both saves hold something that could be lost: a claimed day
    // and a second bag.
    Play("2027-01-05T10:00:00Z", {kCalendarIcon, Claim(1)});
    StorePref(data, "TicketBalance", "int", 7);
    const auto prefs = StoredPrefs(data);
    const std::string other = ReadText(data / c.other);
    std::ofstream(data / c.file, std::ios::trunc) << c.text;

    // Nothing is pressed, so no claim or offline payment can change the balances compared below.
    const json r = Play("2027-01-06T10:00:00Z");
    EXPECT_EQ(ReadText(data / (std::string(c.file) + ".bad")), c.text);
    EXPECT_EQ(ReadText(data / c.other), other) << c.other << " changed";
    // A key that is gone reads as -1, which differs from a stored 0. A preference stored as text
    // reads as 0, so for such a key this shows only that it is still there.
    for (const char* balance : {"MoneyBalance", "TicketBalance", "GivenMoneyPouch"})
        EXPECT_EQ(game_process::StoredOr(StoredPrefs(data), balance, -1), game_process::StoredOr(prefs, balance, -1))
            << balance;
    if (std::string(c.file) == "inventory.json") {
        // Not even the first-run gift comes back, while the calendar still knows that day 1 was
        // claimed.
        EXPECT_EQ(r["inventory"], json::array());
        EXPECT_EQ(r["calendar"]["claimedNormal"], Days({1}));
    } else {
        // The fresh calendar takes its anchor from this run and has no claims, but the gift's bag
        // and day 1's bag are still held.
        EXPECT_TRUE(StartsSecondsAfter(Anchor(), "2027-01-06T10:00:00Z")) << Anchor();
        EXPECT_EQ(r["calendar"]["claimedNormal"], Days({}));
        EXPECT_EQ(Held(r, "item.moneyBag"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveRun,
    ::testing::Values(DamagedSave{"TruncatedInventory", "inventory.json", "daily_login.json", "{\n    \"Items\": [\n        {"},
                      DamagedSave{"GarbageInventory", "inventory.json", "daily_login.json", "\x13\x37 garbage"},
                      DamagedSave{"TruncatedCalendar", "daily_login.json", "inventory.json",
                                  "{\n    \"firstLoginDate\": \"2027-01-04 09"},
                      DamagedSave{"GarbageCalendar", "daily_login.json", "inventory.json", "\x13\x37 garbage"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
