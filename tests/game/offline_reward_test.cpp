/*
 * Stores a moment of last claim in the prefs, builds the offline panel from its template and steps
 * frames until its start routine compares that moment with the test clock. What follows is read
 * from the panel's scale, texts and bar, from the stored date, and from the credited and
 * questSteps records of the base fixture. A claim comes either from the plain button or from
 * RewardClaimedEvent with the panel's title, and both draw on the same single offer. The stored
 * date must be set before the panel's check runs, and the clock moves only when a test advances
 * it, not with the frames.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock/date_text.h"
#include "engine/ui/localization.h"
#include "engine/ui/slider.h"
#include "game/controllers/offline_reward_controller.h"
#include "panel_fixture.h"

namespace {

using namespace std::chrono_literals;
using game::OfflineRewardController;

constexpr const char* kQuitDate = "QuitDate";

// Helpers for the order the tests share: store a date, start the panel, then wait as long as the
// part under test needs.
class OfflineRewardTest : public testing_support::PanelFixture {
protected:
    void StoreQuitDate(std::chrono::seconds ago) { prefs().SetString(kQuitDate, engine::FormatDate(kNow - ago)); }
    // The panel's start routine runs its check 1.5 s in.
    void Start()
    {
        Instantiate("templates/hud/offline.json");
        StepSeconds(1.6);
    }
    // Past the open tween and the claim button's delay.
    void StartAndWaitForTheClaimButton()
    {
        Start();
        StepSeconds(2.6);
    }
    // Dereferences the found object directly, so call it only after the template has been
    // instantiated.
    OfflineRewardController& panel() { return *engine.Find("Offline")->GetComponent<OfflineRewardController>(); }
    float Bar() { return engine.Find("Offline/Bar")->GetComponent<engine::Slider>()->value(); }
};

struct AwayCase {
    const char* name;
    std::chrono::seconds away;
    int money;
    float bar;
    const char* text;
};

// OfflineRewardTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OfflineOfferTable : public OfflineRewardTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineOfferTable, OffersTheShareOfTheCapForTheTimeAway)
{
    const AwayCase& c = GetParam();
    StoreQuitDate(c.away);
    Start();
    // Lets the opening tween finish, so the scale can be compared with exactly 1.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 1.0f);
    EXPECT_EQ(TextOf("Offline/Money"), std::to_string(c.money));
    EXPECT_FLOAT_EQ(Bar(), c.bar);
    EXPECT_EQ(TextOf("Offline/Time"), c.text);
}

// The bar is the time away over eight hours, held at 1, and the money is that share of 160 rounded
// up. 45 minutes give 0.75 / 8 = 0.09375 and 15; one second more gives 2701 / 28800 of 160, about
// 15.006, and so 16. Three centuries exceed what a 64-bit count of nanoseconds can hold, about 292
// years, so that case guards the arithmetic as well as the cap.
INSTANTIATE_TEST_SUITE_P(Away, OfflineOfferTable,
                         ::testing::Values(AwayCase{"FortyFiveMinutes", 45min, 15, 0.09375f, "Time: 0H  45M"},
                                           AwayCase{"OneSecondMore", 45min + 1s, 16, 0.09378472f, "Time: 0H  45M"},
                                           AwayCase{"ThreeHours", 3h, 60, 0.375f, "Time: 3H  0M"},
                                           AwayCase{"TenHoursIsTheCap", 10h, 160, 1.0f, "Max"},
                                           AwayCase{"ThreeCenturies", std::chrono::years(327), 160, 1.0f, "Max"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time and the cap read in the player's language, the values where its words need them.
TEST_F(OfflineRewardTest, TheTimeAwayReadsInThePlayersLanguage)
{
    engine.Get<engine::Localization>().SetLanguage("Russian");
    Instantiate("templates/hud/offline.json");
    const OfflineRewardController& offline = panel();
    // OfferFor takes hours and is called without waiting for the start routine. 0.76 h is 45.6
    // minutes, and the part minute is dropped.
    EXPECT_EQ(offline.OfferFor(0.76).timeText, "Время: 0 ч  45 мин");
    EXPECT_EQ(offline.OfferFor(12.0).timeText, "Макс.");
}

TEST_F(OfflineRewardTest, UnderHalfAnHourOffersNothingAndStoresNothing)
{
    StoreQuitDate(20min);
    const std::string stored = prefs().GetString(kQuitDate);
    StartAndWaitForTheClaimButton();
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 0.0f);
    EXPECT_FALSE(Active("Offline/Claim"));
    // Keeping the old moment lets short absences add up; storing now would restart the count. The
    // quest step is counted even though there is no offer.
    EXPECT_EQ(prefs().GetString(kQuitDate), stored);
    EXPECT_EQ(questSteps, 1);
}

TEST_F(OfflineRewardTest, TheFirstStartStoresNowAndCountsTheQuestStep)
{
    Instantiate("templates/hud/offline.json");
    // Just short of the check at 1.5 s, so nothing may have been counted or stored yet; the next
    // 0.2 s crosses it.
    StepSeconds(1.4);
    EXPECT_EQ(questSteps, 0);
    EXPECT_FALSE(prefs().HasKey(kQuitDate));
    StepSeconds(0.2);
    EXPECT_EQ(questSteps, 1);
    EXPECT_EQ(prefs().GetString(kQuitDate), engine::FormatDate(kNow));
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 0.0f);
}

TEST_F(OfflineRewardTest, ThePlainClaimShowsLateAndPaysOnceClosingThePanel)
{
    StoreQuitDate(3h);
    Start();
    // 3.9 s after the panel was built the button is still hidden; at 4.2 s it shows.
    StepSeconds(2.3);
    EXPECT_FALSE(Active("Offline/Claim"));
    StepSeconds(0.3);
    ASSERT_TRUE(Active("Offline/Claim"));
    // Separates the moment of the claim from that of the check. The stored date moves on by 5 s,
    // but the pay stays 60: worked out again at the claim, three hours and 5 s would round up to
    // 61.
    clock().AdvanceBy(5s);
    Press("Offline/Claim");
    EXPECT_EQ(credited, std::vector<int>{60});
    EXPECT_EQ(prefs().GetString(kQuitDate), engine::FormatDate(kNow + 5s));
    EXPECT_FALSE(Active("Offline/Claim"));
    // The doubled claim's button is still there while the panel closes.
    game::Events::RewardClaimedEvent.Raise("OfflineReward");
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 0.0f);
    EXPECT_EQ(credited, std::vector<int>{60});
}

// Time away counts from the last claim: an offer left unclaimed keeps the
// stored moment, and the next start offers the longer time since it.
TEST_F(OfflineRewardTest, AnOfferLeftUnclaimedComesBackLongerAtTheNextStart)
{
    StoreQuitDate(3h);
    const std::string stored = prefs().GetString(kQuitDate);
    StartAndWaitForTheClaimButton();
    ASSERT_EQ(TextOf("Offline/Money"), "60");
    EXPECT_EQ(prefs().GetString(kQuitDate), stored);

    // Removes the old panel at once, so Find and the reward event reach only the new one. Four
    // hours are half of eight, hence 80.
    engine.DestroyImmediately(engine.Find("Offline"));
    clock().AdvanceBy(1h);
    Start();
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 1.0f);
    EXPECT_EQ(TextOf("Offline/Money"), "80");
    EXPECT_EQ(TextOf("Offline/Time"), "Time: 4H  0M");
}

TEST_F(OfflineRewardTest, TheAdPaysDoubleOnceAndOtherRewardsAreIgnored)
{
    StoreQuitDate(3h);
    StartAndWaitForTheClaimButton();
    game::Events::RewardClaimedEvent.Raise("SomethingElse");
    EXPECT_TRUE(credited.empty());
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 1.0f);
    // Pays twice the 60 on offer. The second raise and the plain button after it find the offer
    // already spent.
    game::Events::RewardClaimedEvent.Raise("OfflineReward");
    game::Events::RewardClaimedEvent.Raise("OfflineReward");
    Press("Offline/Claim");
    EXPECT_EQ(credited, std::vector<int>{120});
}

TEST_F(OfflineRewardTest, WithNoAdToShowTheDoubleButtonPaysNothingAndThePanelStays)
{
    StoreQuitDate(3h);
    StartAndWaitForTheClaimButton();
    Press("Offline/Double");
    // Longer than the 0.4 s in which a claimed panel closes, so one that had begun to close would
    // show here.
    StepSeconds(1.0);
    EXPECT_TRUE(credited.empty());
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 1.0f);
}

TEST_F(OfflineRewardTest, AClaimWithNoOfferPaysNothingAndKeepsTheStoredMoment)
{
    StoreQuitDate(10min);
    Start();
    const std::string stored = prefs().GetString(kQuitDate);
    // Called directly, because ten minutes away bring up no button to press. The event below tries
    // the other way to claim.
    panel().TakeMoney();
    game::Events::RewardClaimedEvent.Raise("OfflineReward");
    EXPECT_TRUE(credited.empty());
    EXPECT_EQ(prefs().GetString(kQuitDate), stored);
}

// Text that does not parse is handled like a first start: now is stored and the count begins
// there.
TEST_F(OfflineRewardTest, AnUnreadableMomentIsReplacedByNowAndOffersNothing)
{
    prefs().SetString(kQuitDate, "14/03/2024 yesterday");
    StartAndWaitForTheClaimButton();
    EXPECT_EQ(prefs().GetString(kQuitDate), engine::FormatDate(kNow));
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 0.0f);
    EXPECT_EQ(questSteps, 1);
}

// A date ahead of the clock gives a negative time away. Unlike unreadable text it is left as
// stored, so offers resume only once the clock has passed it.
TEST_F(OfflineRewardTest, AMomentStillToComeOffersNothingAndIsKept)
{
    prefs().SetString(kQuitDate, engine::FormatDate(kNow + 5h));
    StartAndWaitForTheClaimButton();
    EXPECT_FLOAT_EQ(ScaleOf("Offline"), 0.0f);
    EXPECT_EQ(prefs().GetString(kQuitDate), engine::FormatDate(kNow + 5h));
}

}  // namespace
