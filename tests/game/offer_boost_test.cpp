// The timed boosts in whole runs: doubled income and the hoverboard ride,
// bought by ad or tickets, restored after a restart, extended, and ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/controllers/player_controller.h"
#include "game/managers/ui_manager.h"
#include "game/systems/cleaning/cleaning_bar.h"
#include "game/utilities/events.h"
#include "offers_fixture.h"

namespace {

using offers_test::Boost;
using offers_test::Play;
using offers_test::SetInts;

// The titles serve as lookup keys both in the run's report, through Boost, and in the saved
// records, through SavedSeconds. The hoverboard's title is also the identifier raised with
// RewardClaimedEvent below.
constexpr const char* kDouble = "rewarded.titleDoubleIncome";
constexpr const char* kHoverboard = "rewarded.titleHoverboard";
// Doubled income shows 30 s after the scene's start (6 s in); the ad pays at once.
constexpr double kDoubleClaimAt = 42.0;
// The zone is up from 36 s (6 + 30), so the walk starts at 37 and has five seconds to arrive. The
// press must stay at kDoubleClaimAt, since the tests count the remaining time from that moment.
constexpr const char* kWatchDouble = R"([
  {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
  {"at": 42, "press": "HUD/Offers/Watch"}
])";
// The hoverboard zone shows 45 s after the scene's start.
constexpr const char* kWatchHoverboard = R"([
  {"at": 52, "walkTo": "Game/Offers/Hoverboard", "within": 0.3},
  {"at": 57, "press": "HUD/Offers/Watch"}
])";

// Parsing runs with exceptions off, so text that isn't valid JSON gives a discarded value. That is
// not an object, and the result is then a null json, over which a loop simply runs zero times.
nlohmann::json SavedBoosts(const testing_support::TempDir& dir)
{
    const std::string text = dir.ReadRaw("rewardedData.json");
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    return saved.is_object() ? saved["rewardedSave"] : nlohmann::json();
}

// Returns -1 when no record has the title, a value no running boost would hold, so a test can
// check with it that a record is gone.
double SavedSeconds(const testing_support::TempDir& dir, const std::string& title)
{
    for (const nlohmann::json& record : SavedBoosts(dir))
        if (record["title"] == title) return record["remainingTime"].get<double>();
    return -1.0;
}

TEST(DoubledIncome, DoublesEveryPayoutWhileItRunsAndCountsDownOnItsRow)
{
    testing_support::TempDir dir;
    int coinsForFive = 0;
    std::string rowText;
    // The run ends 10 s after the claim. The coin count is overwritten on each call, so the last
    // one counts, while the row's text is kept from the first call that finds the row.
    const auto run = Play(dir.path(), kWatchDouble, kDoubleClaimAt + 10.0, {}, [&](engine::Engine& engine, double) {
        coinsForFive = game::Cleaning::CoinCount(5);
        if (const engine::Object* row = engine.Find("HUD/Boosts/Row/Time"); row && rowText.empty())
            rowText = row->GetComponent<engine::Text>()->text();
    });
    // A multiplier of 1 stands for doubled income and 0 for normal income: five units of payout
    // give 10 coins here.
    EXPECT_EQ(run.report["incomeMultiplier"], 1);
    EXPECT_EQ(coinsForFive, 10);
    EXPECT_EQ(rowText, "02:00");
    const auto* boost = Boost(run.report, kDouble);
    ASSERT_NE(boost, nullptr);
    // The report counts live time, 120 - 10 = 110, while the file still holds the full 120 written
    // at the claim. The two differ because the countdown is not saved every frame.
    EXPECT_NEAR((*boost)["remaining"].get<double>(), 110.0, 0.1);
    EXPECT_NEAR(SavedSeconds(dir, kDouble), 120.0, 0.1);
}

TEST(DoubledIncome, EndsOnTimeAndLeavesNoRowNorRecord)
{
    testing_support::TempDir dir;
    bool rowGone = false;
    // One second past the 120 s duration is enough to see the end. The flag is rewritten on each
    // call, so it tells whether the row is missing at the end of the run, not merely before the
    // claim.
    const auto run = Play(dir.path(), kWatchDouble, kDoubleClaimAt + 121.0, {}, [&](engine::Engine& engine, double) {
        rowGone = engine.Find("HUD/Boosts/Row") == nullptr;
    });
    EXPECT_EQ(run.report["incomeMultiplier"], 0);
    EXPECT_EQ(Boost(run.report, kDouble), nullptr);
    EXPECT_TRUE(rowGone);
    EXPECT_EQ(SavedSeconds(dir, kDouble), -1.0);
}

// Standing in its zone again while it runs opens nothing: no second payment.
TEST(DoubledIncome, WhileItRunsItsZoneOffersNothing)
{
    testing_support::TempDir dir;
    constexpr const char* kBack = R"([
      {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
      {"at": 42, "press": "HUD/Offers/Watch"},
      {"at": 43, "stick": [1, 0]},
      {"at": 44.5, "stick": [0, 0]},
      {"at": 45, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
      {"at": 50, "press": "HUD/Offers/Tickets"}
    ])";
    // Ten tickets would cover the price of 3, so an unchanged balance shows that the panel stayed
    // shut and not that the player was too poor. The run stops at 51 s, 9 s after the claim.
    const auto run = Play(dir.path(), kBack, 51.0, SetInts({{"TicketBalance", 10}}));
    EXPECT_EQ(run.report["offers"]["panel"]["open"], false);
    EXPECT_EQ(run.report["wallet"]["tickets"], 10);
    EXPECT_NEAR((*Boost(run.report, kDouble))["remaining"].get<double>(), 120.0 - 9.0, 0.1);
}

TEST(DoubledIncome, ARestartResumesFromTheLastSave)
{
    testing_support::TempDir dir;
    // Stopping 35 s after the claim leaves 85 s live but 90 s in the file, from the save at the 30
    // s mark. The gap lets the next run show which of the two it resumes from.
    Play(dir.path(), kWatchDouble, kDoubleClaimAt + 35.0);
    EXPECT_NEAR(SavedSeconds(dir, kDouble), 90.0, 0.1);
    double restoredAt = -1.0;
    const auto run = Play(dir.path(), "[]", 12.0, {}, [&](engine::Engine&, double since) {
        // The pointer is only a flag here: it is non-null once the manager exists and income is
        // doubled, and its target is never read through it.
        const auto* boost = game::UIManager::Instance && game::UIManager::Instance->GetMultiplier() == 1 ? &since : nullptr;
        if (boost && restoredAt < 0.0) restoredAt = since;
    });
    EXPECT_NEAR(restoredAt, 1.0, 0.05);
    const auto* boost = Boost(run.report, kDouble);
    ASSERT_NE(boost, nullptr);
    // The countdown resumes one second after the scene's start. With the scene up at 6 s, the 12 s
    // run uses 12 - 6 - 1 = 5 s of the saved 90, leaving 85.
    EXPECT_NEAR((*boost)["remaining"].get<double>(), 90.0 - (12.0 - run.sceneStart - 1.0), 0.1);
}

// The price is 3 tickets. A balance of 7 must end at 4; a second charge from the second tap would
// leave 1.
struct TicketCase {
    const char* name;
    int balance;
    int ticketsAfter;
    bool boosted;
    bool shopOpen;
};

class DoubledIncomeForTickets : public testing::TestWithParam<TicketCase> {};

// Two quick taps on the ticket button: the second falls on a closing panel.
TEST_P(DoubledIncomeForTickets, PaysOnceWhenTheBalanceReaches)
{
    testing_support::TempDir dir;
    constexpr const char* kPay = R"([
      {"at": 37, "walkTo": "Game/Offers/DoubleIncome", "within": 0.3},
      {"at": 42, "press": "HUD/Offers/Tickets"},
      {"at": 42.1, "press": "HUD/Offers/Tickets"}
    ])";
    const auto run = Play(dir.path(), kPay, 43.0, SetInts({{"TicketBalance", GetParam().balance}}));
    EXPECT_EQ(run.report["wallet"]["tickets"], GetParam().ticketsAfter);
    EXPECT_EQ(Boost(run.report, kDouble) != nullptr, GetParam().boosted);
    // The panel closes only on a purchase. With too few tickets it stays open, and the shop is
    // expected to open as well.
    EXPECT_EQ(run.report["offers"]["panel"]["open"], !GetParam().boosted);
    const auto& open = run.report["panelsOpen"];
    EXPECT_EQ(std::find(open.begin(), open.end(), "Shop") != open.end(), GetParam().shopOpen);
}

INSTANTIATE_TEST_SUITE_P(Balances, DoubledIncomeForTickets,
                         testing::Values(TicketCase{"ExactlyThePrice", 3, 0, true, false},
                                         TicketCase{"MoreThanThePrice", 7, 4, true, false},
                                         TicketCase{"OneShortOpensTheShop", 2, 2, false, true}),
                         [](const testing::TestParamInfo<TicketCase>& info) { return std::string(info.param.name); });

TEST(Hoverboard, TheRideShowsTheRewardedBoardAndHidesTheZoneUntilItEnds)
{
    testing_support::TempDir dir;
    bool riding = false;
    bool boardShown = false;
    float zoneScale = -1.0f;
    double endedAt = -1.0;
    // The ride starts at 57 s and lasts 180 s, so the run goes on 2 s past its end at 237 s.
    Play(dir.path(), kWatchHoverboard, 57.0 + 182.0, {}, [&](engine::Engine& engine, double) {
        const auto* player = game::PlayerController::Instance.get();
        // Up to 60 s the ride's state is sampled; afterwards only the first frame without a ride
        // is recorded. Without this split, the time before the ride would count as its end.
        if (engine.time().time < 60.0) {
            riding = player->isRiding();
            boardShown = player->GetRewardedHoverboard()->activeSelf();
            zoneScale = engine.Find("Game/Offers/Hoverboard")->transform().localScale().y;
        } else if (!player->isRiding() && endedAt < 0.0) {
            endedAt = engine.time().time;
        }
    });
    EXPECT_TRUE(riding);
    EXPECT_TRUE(boardShown);
    EXPECT_EQ(zoneScale, 0.0f);
    EXPECT_NEAR(endedAt, 57.0 + 180.0, 0.1);
}

// The inventory's item claims the ride's identifier: during a ride it adds
// one duration, saved at once.
TEST(Hoverboard, AClaimDuringTheRideAddsOneDurationAndSavesIt)
{
    testing_support::TempDir dir;
    bool claimed = false;
    const auto run = Play(dir.path(), kWatchHoverboard, 62.0, {}, [&](engine::Engine& engine, double) {
        // The flag keeps the event to a single raise. Raised on each frame from 60 s on, it would
        // add a duration every time.
        if (engine.time().time >= 60.0 && !claimed) {
            claimed = true;
            game::Events::RewardClaimedEvent.Raise(kHoverboard);
        }
    });
    // The second claim comes 3 s into the ride: 180 - 3 + 180 = 357. The run goes on for 2 s more,
    // so finding 357 in the file and 355 in the report shows that the save happened at the claim.
    EXPECT_NEAR(SavedSeconds(dir, kHoverboard), 360.0 - 3.0, 0.1);
    EXPECT_NEAR((*Boost(run.report, kHoverboard))["remaining"].get<double>(), 360.0 - 5.0, 0.1);
}

// The shown board is an index into the player's hoverboards, with -1 for none.
struct PermanentCase {
    const char* name;
    std::map<std::string, int> prefs;
    int shownBoard;
};

class PermanentHoverboard : public testing::TestWithParam<PermanentCase> {};

TEST_P(PermanentHoverboard, ShowsTheChosenBoardOrNone)
{
    testing_support::TempDir dir;
    // Both start values fit no case that expects no board: -2 is never an expected index, and
    // riding is true. A run whose callback is never called therefore fails.
    int shown = -2;
    bool riding = true;
    Play(dir.path(), "[]", 9.0, SetInts(GetParam().prefs), [&](engine::Engine&, double) {
        const auto* player = game::PlayerController::Instance.get();
        // Reset on each call, so a board seen active earlier does not linger in the result.
        shown = -1;
        for (size_t i = 0; i < player->GetHoverboards().size(); ++i)
            if (player->GetHoverboards()[i]->activeSelf()) shown = static_cast<int>(i);
        riding = player->isRiding();
    });
    EXPECT_EQ(shown, GetParam().shownBoard);
    EXPECT_EQ(riding, GetParam().shownBoard >= 0);
}

// The active flag must be exactly 1; 2 or a missing key shows nothing. A missing selection falls
// back to index 0, but a stored index out of range, -1 or 3, is not clamped to a valid board.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PermanentHoverboard,
    testing::Values(PermanentCase{"ActiveThird", {{"HoverboardActive", 1}, {"SelectedHoverboard", 2}}, 2},
                    PermanentCase{"ActiveFirstByDefault", {{"HoverboardActive", 1}}, 0},
                    PermanentCase{"IndexPastTheModels", {{"HoverboardActive", 1}, {"SelectedHoverboard", 3}}, -1},
                    PermanentCase{"NegativeIndex", {{"HoverboardActive", 1}, {"SelectedHoverboard", -1}}, -1},
                    PermanentCase{"ActiveNotOne", {{"HoverboardActive", 2}, {"SelectedHoverboard", 1}}, -1},
                    PermanentCase{"ActiveMissing", {{"SelectedHoverboard", 1}}, -1}),
    [](const testing::TestParamInfo<PermanentCase>& info) { return std::string(info.param.name); });

}  // namespace
