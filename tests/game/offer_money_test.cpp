// The money offer's payout table: the table's entries, then `difference`
// more per claim, shown and paid up to 650; and what a stored claim counter
// makes the zone show and pay in a run, whatever the counter holds.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "engine/ui/localization.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/systems/offers/rewarded_money.h"
#include "offers_fixture.h"

namespace {

// Claims count from zero, so claim 0 pays the table's first entry. The type is long long so that
// values beyond int can be tried too.
struct PayoutCase {
    const char* name;
    std::vector<int> table;
    long long claim;
    int payout;
};

class MoneyPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(MoneyPayout, PaysTheTableThenSteps)
{
    // The zone is built on its own, without an engine or scene. Only the table is set, so the step
    // and the cap come from the class's own defaults.
    game::RewardedMoney zone;
    zone.moneyAmount = GetParam().table;
    EXPECT_EQ(zone.Payout(GetParam().claim), GetParam().payout);
}

// Past the table each claim adds 50 to its last entry: claim 3 pays 300 + 50 = 350, claim 8 pays
// 300 + 6 * 50 = 600, and claim 9 reaches the cap of 650. The largest claim must not overflow on
// the way there, and an empty table pays 0 whatever the claim.
INSTANTIATE_TEST_SUITE_P(
    Claims, MoneyPayout,
    testing::Values(PayoutCase{"First", {100, 200, 300}, 0, 100}, PayoutCase{"LastOfTable", {100, 200, 300}, 2, 300},
                    PayoutCase{"OnePast", {100, 200, 300}, 3, 350}, PayoutCase{"Sixth", {100, 200, 300}, 5, 450},
                    PayoutCase{"Eighth", {100, 200, 300}, 8, 600}, PayoutCase{"Capped", {100, 200, 300}, 9, 650},
                    PayoutCase{"FarPastTheCap", {100, 200, 300}, LLONG_MAX, 650},
                    PayoutCase{"NegativeCountsAsFirst", {100, 200, 300}, -4, 100},
                    PayoutCase{"EmptyTablePaysNothing", {}, 3, 0}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

// The counter is stored before the run and is the number of the claim about to be paid, so the
// text shows that claim's payout and the following one.
struct CounterCase {
    const char* name;
    int stored;
    const char* shown;
    int paid;
    int counterAfter;
};

class StoredCounter : public testing::TestWithParam<CounterCase> {};

// Money0 first shows at 31 s, 25 s after the scene's start, and stays for 20 s, so both the walk
// and the press fall within its stay.
constexpr const char* kWatchMoney = R"([
  {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3},
  {"at": 37.5, "press": "HUD/Offers/Watch"}
])";

// The panel's text is read just before the ad is watched.
TEST_P(StoredCounter, ShowsAndPaysWhatTheCounterSays)
{
    testing_support::TempDir dir;
    std::string shown;
    const auto run = offers_test::Play(dir.path(), kWatchMoney, 39.0,
                                       offers_test::SetInts({{game::RewardedMoney::RewardKey, GetParam().stored}}),
                                       [&shown](engine::Engine& engine, double) {
                                           // The text is overwritten on each call until the press
                                           // at 37.5 s, which keeps what the payment changes out
                                           // of it. If the panel never opens, the string stays
                                           // empty and the comparison fails.
                                           if (engine.time().time < 37.5) {
                                               const auto* panel = game::RewardedManager::Instance.get();
                                               if (panel && panel->isOpen())
                                                   shown = panel->rewardDescriptionText->text();
                                           }
                                       });
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(run.report["wallet"]["money"], GetParam().paid);
    EXPECT_EQ(run.report["offers"]["moneyRewardCounter"], GetParam().counterAfter);
}

// A negative counter is treated as 0, so -7 pays 100 and becomes 1, not -6. INT_MAX has no
// successor in an int and must stay as it is, with both amounts at the cap.
INSTANTIATE_TEST_SUITE_P(
    Runs, StoredCounter,
    testing::Values(
        CounterCase{"Fresh", 0, "<color=#00FF00>$100</color>\n<color=#FFFF00>Next Value: </color><color=#00FF00>$200</color>",
                    100, 1},
        CounterCase{"EighthClaim", 8,
                    "<color=#00FF00>$600</color>\n<color=#FFFF00>Next Value: </color><color=#00FF00>$650</color>", 600, 9},
        CounterCase{"NegativeIsFresh", -7,
                    "<color=#00FF00>$100</color>\n<color=#FFFF00>Next Value: </color><color=#00FF00>$200</color>", 100, 1},
        CounterCase{"LargestStaysCapped", INT_MAX,
                    "<color=#00FF00>$650</color>\n<color=#FFFF00>Next Value: </color><color=#00FF00>$650</color>", 650,
                    INT_MAX}),
    [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// The words between the amounts are looked up when the zone shows its
// amounts, and again when the player picks another language.
TEST(MoneyOfferText, ReadsInTheLanguageChosenAfterTheZoneStarted)
{
    testing_support::TempDir dir;
    std::string shown;
    bool switched = false;
    // The run ends at 37.4 s, just before the script's press, so the ad is never watched and the
    // first claim's amounts are still shown.
    offers_test::Play(dir.path(), kWatchMoney, 37.4, {}, [&](engine::Engine& engine, double sinceStart) {
        // The switch comes about a second after the scene's start, long before the zone shows at
        // 25 s, and the flag makes it happen once.
        if (!switched && sinceStart > 1.0) {
            engine.Get<engine::Localization>().SetLanguage("German");
            switched = true;
        }
        const auto* panel = game::RewardedManager::Instance.get();
        if (panel && panel->isOpen()) shown = panel->rewardDescriptionText->text();
    });
    EXPECT_EQ(shown, "<color=#00FF00>$100</color>\n<color=#FFFF00>Nächster Wert: </color><color=#00FF00>$200</color>");
}

}  // namespace
