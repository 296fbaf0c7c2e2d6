// The login calendar as the HUD builds it, on a pinned wall clock: which days
// open, claims through the cells' buttons, the weekly reset, daily_login.json
// and its recovery.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/core/transform.h"
#include "game/systems/daily_login/daily_login_controller.h"
#include "game/systems/inventory/inventory_controller.h"
#include "game/utilities/events.h"
#include "hud_panel_fixture.h"

namespace {

using game::DailyLoginController;
using nlohmann::json;
using std::chrono::hours;

// The 0.4 s matters: saved dates hold whole seconds, so an anchor written now reads 09:00:00 and
// the week already has slightly less than seven days left.
const engine::Clock::TimePoint kNow = *engine::ParseDate("2027-01-04T09:00:00.400Z");
constexpr const char* kRedDot = "HUD/Calendar/MenuIcon/RedDot";

// Days count from 1 here, while the claim lists in the file count from 0: Day 1 is
// claimedNormal[0].
std::string Day(int n, const std::string& part) { return "HUD/Calendar/Window/Days/Day" + std::to_string(n) + "/" + part; }

// Takes fractions of an hour, and a negative value gives a time after kNow.
engine::Clock::TimePoint HoursBefore(double h)
{
    return kNow - std::chrono::duration_cast<engine::Clock::TimePoint::duration>(std::chrono::duration<double, std::ratio<3600>>(h));
}

// Serves both as a file to plant and as the exact content expected back, so an extra or missing
// member fails the comparison.
json LoginFile(const std::string& anchor, std::vector<bool> normal = std::vector<bool>(7, false),
               std::vector<bool> premium = std::vector<bool>(7, false))
{
    return {{"firstLoginDate", anchor}, {"claimedNormal", normal}, {"claimedPremium", premium}};
}

class DailyLoginTest : public HudPanelTest {
protected:
    // The clock is pinned before any test builds the HUD, because the calendar compares its anchor
    // with the time as it starts.
    DailyLoginTest() { engine.Get<engine::Clock>().SetUtcNow(kNow); }

    void PlantAnchorHoursAgo(double h) { Plant("daily_login.json", LoginFile(engine::FormatDate(HoursBefore(h))).dump()); }
    void Open()
    {
        Press("HUD/Calendar/MenuIcon");
        StepSeconds(0.3f);
    }
    // Hides the base Build to mark the calendar as revealed first; without that the menu icon is
    // not shown and Open has nothing to press.
    void Build()
    {
        prefs().SetInt("ShowDaily", 1);
        HudPanelTest::Build();
    }
    DailyLoginController& calendar() { return *engine.Find("HUD/Calendar")->GetComponent<DailyLoginController>(); }
    std::vector<int> OpenDays()
    {
        std::vector<int> open;
        // Reads each button's own flag, so it also works while the window is closed.
        for (int n = 1; n <= 7; ++n)
            if (engine.Find(Day(n, "Claim"))->activeSelf()) open.push_back(n);
        return open;
    }
    using Held = std::vector<std::pair<std::string, int>>;
    Held Inventory()
    {
        Held out;
        for (const auto& e : engine.Find("HUD/Inventory")->GetComponent<game::InventoryController>()->Items)
            out.emplace_back(e->Data->Name, e->Amount);
        return out;
    }
};

TEST_F(DailyLoginTest, AFirstStartAnchorsNowOpensDayOneAndCountsDownAWeek)
{
    Build();
    EXPECT_EQ(ReadJson("daily_login.json"), LoginFile("2027-01-04 09:00:00"));
    EXPECT_EQ(OpenDays(), std::vector<int>{1});
    EXPECT_FALSE(Shown(Day(1, "NotAvailable")));
    for (int n = 2; n <= 7; ++n) {
        EXPECT_TRUE(engine.Find(Day(n, "NotAvailable"))->activeSelf()) << n;
        EXPECT_TRUE(engine.Find(Day(n, "Normal/Lock"))->activeSelf()) << n;
        EXPECT_TRUE(engine.Find(Day(n, "Premium/Lock"))->activeSelf()) << n;
    }
    EXPECT_TRUE(engine.Find(kRedDot)->activeSelf());
    Open();
    // The anchor lost its 0.4 s on saving, so just under seven days remain, and the parts are
    // rounded down to 6d 23h 59m.
    EXPECT_EQ(TextOf("HUD/Calendar/Window/Timer"), "6d 23h 59m");
    EXPECT_EQ(TextOf(Day(3, "Label")), "Day 3");
    EXPECT_EQ(TextOf(Day(1, "Normal/Amount")), "1");
}

TEST_F(DailyLoginTest, OneTapClaimsBothRewardsIntoTheInventoryAndSavesTheClaims)
{
    PlantAnchorHoursAgo(3);
    Build();
    Open();
    Press(Day(1, "Claim"));
    EXPECT_EQ(Inventory(), (Held{{"item.moneyBag", 1}, {"item.ticketPack", 1}}));
    const json saved = ReadJson("daily_login.json");
    EXPECT_EQ(saved["claimedNormal"][0], true);
    EXPECT_EQ(saved["claimedPremium"][0], true);
    EXPECT_FALSE(Shown(Day(1, "Claim")));
    EXPECT_TRUE(Shown(Day(1, "Claimed")));
    EXPECT_TRUE(Shown(Day(1, "Normal/Check")));
    EXPECT_TRUE(Shown(Day(1, "Premium/Check")));
    EXPECT_FALSE(engine.Find(kRedDot)->activeSelf());
    // A second press on a claimed day must neither add items nor raise the amounts.
    Press(Day(1, "Claim"));
    EXPECT_EQ(Inventory(), (Held{{"item.moneyBag", 1}, {"item.ticketPack", 1}}));
}

TEST_F(DailyLoginTest, AUseAtOnceRewardPaysItsItemAndTheInventoryGetsTheOther)
{
    // 30 hours are one full day and a quarter, so days 1 and 2 are open.
    PlantAnchorHoursAgo(30);
    Build();
    const int money = prefs().GetInt("MoneyBalance");
    Open();
    EXPECT_FALSE(Shown(Day(2, "Premium/Amount")));
    Press(Day(2, "Claim"));
    // Day 2's premium reward is spent at once as 100 money and stays out of the inventory, which
    // receives the normal reward alone.
    EXPECT_EQ(prefs().GetInt("MoneyBalance"), money + 100);
    EXPECT_EQ(Inventory(), (Held{{"item.moneyBag", 2}}));
    EXPECT_TRUE(engine.Find(kRedDot)->activeSelf()) << "day 1 is still open";
    Press(Day(1, "Claim"));
    EXPECT_FALSE(engine.Find(kRedDot)->activeSelf());
}

TEST_F(DailyLoginTest, ARewardWithoutAnItemIsMarkedAndGrantsNothing)
{
    PlantAnchorHoursAgo(3);
    prefs().SetInt("ShowDaily", 1);
    Instantiate();
    // The item is removed between creating the HUD and its first frame, which is why this test
    // sets the pref and instantiates by itself instead of calling Build.
    calendar().weeklyRewards[0].premiumReward.itemData = nullptr;
    Steps(1);
    Open();
    Press(Day(1, "Claim"));
    EXPECT_EQ(Inventory(), (Held{{"item.moneyBag", 1}}));
    // The claim is saved even though nothing was granted, so the day does not stay open.
    EXPECT_EQ(ReadJson("daily_login.json")["claimedPremium"][0], true);
}

struct ReturnCase {
    const char* name;
    double hoursSinceAnchor;
    // The days open by time alone. The test takes day 1 out again when its claims are kept, since
    // a claimed day has no claim button.
    std::vector<int> open;
    // The anchor's distance back from now once the start is over.
    double anchorHoursAgo;
    bool claimsCleared;
};

class ComingBack : public DailyLoginTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ComingBack, OpensTheDaysOfTheWeekItLandsIn)
{
    const ReturnCase& c = GetParam();
    const std::vector<bool> claimed = {true, false, false, false, false, false, false};
    Plant("daily_login.json", LoginFile(engine::FormatDate(HoursBefore(c.hoursSinceAnchor)), claimed, claimed).dump());
    Build();
    const json saved = ReadJson("daily_login.json");
    EXPECT_EQ(saved["firstLoginDate"], engine::FormatDate(HoursBefore(c.anchorHoursAgo)));
    EXPECT_EQ(saved["claimedNormal"][0], !c.claimsCleared);
    std::vector<int> open = c.open;
    if (!c.claimsCleared) std::erase(open, 1);
    EXPECT_EQ(OpenDays(), open);
}

// The anchor moves forward by whole weeks and not to the present. After 15 days, 360 hours less
// two weeks of 168 leave 24, so days 1 and 2 are open; 193 hours less one week leave 25. An anchor
// 12 hours ahead is left alone and opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Returns, ComingBack,
    ::testing::Values(ReturnCase{"OnTheFifthDay", 4.5 * 24, {1, 2, 3, 4, 5}, 4.5 * 24, false},
                      ReturnCase{"FifteenDaysLater", 15 * 24, {1, 2}, 24, true},
                      ReturnCase{"EightDaysLater", 8 * 24 + 1, {1, 2}, 25, true},
                      ReturnCase{"ClockSetBeforeTheAnchor", -12, {}, -12, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyLoginTest, ShortOrMissingClaimListsArePaddedAndTheFileIsNotSetAside)
{
    // Written as raw text because LoginFile always produces both lists. One has a single entry and
    // the other is null.
    Plant("daily_login.json",
          R"({"firstLoginDate": ")" + engine::FormatDate(HoursBefore(30)) +
              R"(", "claimedNormal": [true], "claimedPremium": null})");
    Build();
    EXPECT_FALSE(std::filesystem::exists(File("daily_login.json.bad")));
    EXPECT_EQ(OpenDays(), std::vector<int>({1, 2}));
    Open();
    Press(Day(1, "Claim"));
    // Day 1 is open for its premium half, so the press grants the ticket pack and does not pay the
    // normal reward again.
    EXPECT_EQ(Inventory(), (Held{{"item.ticketPack", 1}}));
    EXPECT_EQ(ReadJson("daily_login.json")["claimedNormal"], json(std::vector<bool>{true, false, false, false, false, false, false}));
}

struct BadLoginCase {
    const char* name;
    const char* text;
};

class BadLoginFile : public DailyLoginTest, public ::testing::WithParamInterface<BadLoginCase> {};

TEST_P(BadLoginFile, StartsAFreshWeekAndKeepsTheFileBeside)
{
    Plant("daily_login.json", GetParam().text);
    Build();
    EXPECT_EQ(ReadJson("daily_login.json"), LoginFile("2027-01-04 09:00:00"));
    // The unusable file has to survive byte for byte under the .bad name while a fresh one takes
    // its place.
    EXPECT_EQ(Read("daily_login.json.bad"), GetParam().text);
    EXPECT_EQ(OpenDays(), std::vector<int>{1});
}

// The first two texts are not valid JSON. The others parse, but their anchor is not a date in the
// accepted form, and that must lead to the same recovery.
INSTANTIATE_TEST_SUITE_P(Files, BadLoginFile,
                         ::testing::Values(BadLoginCase{"Truncated", R"({"firstLoginDate": "2027-01-01 09:0)"},
                                           BadLoginCase{"Garbage", "\x7f\x45garbage"},
                                           BadLoginCase{"AnchorNotADate", R"({"firstLoginDate": "next Tuesday"})"},
                                           BadLoginCase{"AnchorANumber", R"({"firstLoginDate": 12})"},
                                           BadLoginCase{"DayAndMonthCultureForm",
                                                        R"({"firstLoginDate": "01/04/2027 09:00:00"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyLoginTest, OnlyItsOwnRevealShowsTheMenuIcon)
{
    // Calls the base Build so that ShowDaily stays unset. The reveal then has to come from the
    // event with the calendar's own name, and it is saved for the next start.
    HudPanelTest::Build();
    EXPECT_FALSE(Shown("HUD/Calendar/MenuIcon"));
    game::Events::ShowMechanicEvent.Raise("Inventory");
    EXPECT_FALSE(Shown("HUD/Calendar/MenuIcon"));
    game::Events::ShowMechanicEvent.Raise("Daily");
    EXPECT_TRUE(Shown("HUD/Calendar/MenuIcon"));
    EXPECT_EQ(prefs().GetInt("ShowDaily"), 1);
}

TEST_F(DailyLoginTest, TheCountdownTicksWhileOpenAndAQuickReopenStaysOpen)
{
    Build();
    Open();
    // 25 hours off 6d 23h 59m leave 5d 22h 59m. The label has to change while the window stays
    // open, without a new press.
    engine.Get<engine::Clock>().AdvanceBy(hours(25));
    StepSeconds(1.1f);
    EXPECT_EQ(TextOf("HUD/Calendar/Window/Timer"), "5d 22h 59m");
    Press("HUD/Calendar/Window/Close");
    Steps(3);
    // What the menu icon runs, reached while the panel still shrinks over it.
    calendar().OnPanelOpened();
    // Long enough for the interrupted closing animation to have ended. If it still ran to its end,
    // it would hide the window or leave it below full scale.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("HUD/Calendar/Window"));
    EXPECT_FLOAT_EQ(engine.Find("HUD/Calendar/Window")->transform().localScale().x, 1.0f);
}

}  // namespace
