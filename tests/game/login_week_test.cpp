// The login calendar's day arithmetic: which days are open, when the week
// starts again and what the countdown reads.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/clock/date_text.h"
#include "game/systems/daily_login/login_week.h"

namespace {

using game::UtcTime;
using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// The start of week one for all cases. Nine o'clock, not midnight, lets the tests show that a week
// turns at the anchor's own time of day.
const UtcTime kAnchor = *engine::ParseDate("2027-01-04 09:00:00");

// Takes fractions and negative values: 4.5 is four days and twelve hours after the anchor, -0.1 is
// 2 h 24 min before it.
UtcTime AfterDays(double days)
{
    return kAnchor + duration_cast<UtcTime::duration>(std::chrono::duration<double, std::ratio<86400>>(days));
}

struct AvailabilityCase {
    const char* name;
    double elapsed;
    int openDays;  // days 1..openDays are open, the rest closed
    bool onlyFirst = false;
};

class Availability : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(Availability, OpensTheDaysTheFormulaGives)
{
    const AvailabilityCase& c = GetParam();
    const double elapsed = game::DaysElapsed(kAnchor, AfterDays(c.elapsed));
    // Days are indexed from 0, so a count of 5 open days means that indexes 0 to 4 are open.
    for (int day = 0; day < game::kDaysInWeek; ++day)
        EXPECT_EQ(game::IsDayAvailable(elapsed, day), day < c.openDays) << "day " << day + 1;
}

// The last open index is floor(elapsed) % 7. 4.5 gives 4, so five days are open; 7.2 gives 7 % 7 =
// 0, so only the first is; -0.1 gives -1, which is below every index, so none are.
INSTANTIATE_TEST_SUITE_P(ByDaysElapsed, Availability,
                         ::testing::Values(AvailabilityCase{"AtTheAnchor", 0.0, 1},
                                           AvailabilityCase{"FifthDay", 4.5, 5},
                                           AvailabilityCase{"LastMomentOfTheWeek", 6.99, 7},
                                           AvailabilityCase{"SecondWeekWithoutReset", 7.2, 1},
                                           AvailabilityCase{"ClockJustBeforeTheAnchor", -0.1, 0},
                                           AvailabilityCase{"ClockSixDaysBack", -5.5, 0},
                                           // floor(-6.5) = -7: the remainder is 0, so day 1 opens.
                                           AvailabilityCase{"ClockAWholeWeekBack", -6.5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResetCase {
    const char* name;
    double elapsed;
    long long weeks;
};

class WeeklyReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(WeeklyReset, CountsWholeWeeksRoundedDown)
{
    EXPECT_EQ(game::WholeWeeksElapsed(game::DaysElapsed(kAnchor, AfterDays(GetParam().elapsed))), GetParam().weeks);
}

// Exactly 7.0 already belongs to the next week. Rounding goes down and not toward zero, so three
// days back is week -1, not 0. 1461.2 / 7 is about 208.7, which gives 208.
INSTANTIATE_TEST_SUITE_P(ByDaysElapsed, WeeklyReset,
                         ::testing::Values(ResetCase{"SameWeek", 6.5, 0}, ResetCase{"EighthDay", 7.0, 1},
                                           ResetCase{"FifteenDaysLater", 15.0, 2},
                                           ResetCase{"ClockSetBack", -3.0, -1},
                                           ResetCase{"FourYearsAway", 1461.2, 208}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoginWeek, MillisecondsBeforeAWeekBoundaryNothingResetsAndEveryDayIsOpen)
{
    for (const int weeks : {1, 52, 520}) {
        // 3 ms is tiny beside 520 weeks, so any rounding up of the elapsed time would show as a
        // reset come too early, or as day 7 closed.
        const UtcTime now = game::AddWeeks(kAnchor, weeks) - milliseconds(3);
        const double elapsed = game::DaysElapsed(kAnchor, now);
        EXPECT_EQ(game::WholeWeeksElapsed(elapsed), weeks - 1) << weeks;
        EXPECT_TRUE(game::IsDayAvailable(elapsed, 6)) << weeks;
    }
}

TEST(LoginWeek, FifteenDaysOnTheAnchorMovesTwoWeeksAndKeepsItsTimeOfDay)
{
    // 15 / 7 rounds down to 2, so the anchor moves 14 days, from the 4th to the 18th.
    const UtcTime moved = game::AddWeeks(kAnchor, game::WholeWeeksElapsed(15.0));
    EXPECT_EQ(engine::FormatDate(moved), "2027-01-18 09:00:00");
    // Measured from the moved anchor only one day has passed, so indexes 0 and 1 are open and 2 is
    // not.
    const double elapsed = game::DaysElapsed(moved, AfterDays(15.0));
    EXPECT_TRUE(game::IsDayAvailable(elapsed, 1));
    EXPECT_FALSE(game::IsDayAvailable(elapsed, 2));
}

// The calendar's English pattern; each language has its own.
constexpr std::string_view kCountdown = "{0}d {1}h {2}m";

// Seven days less 16 ms leaves 6 d 23 h 59 min and almost a minute; the seconds are cut off, not
// rounded up to a full 7 days.
TEST(LoginWeek, AFreshAnchorCountsDownFromAlmostSevenDays)
{
    const UtcTime now = kAnchor + milliseconds(16);
    EXPECT_EQ(game::CountdownText(game::NextReset(kAnchor, now) - now, kCountdown), "6d 23h 59m");
}

TEST(LoginWeek, ARunThatCrossedTheResetCountsTowardsTheFollowingOne)
{
    // The boundary at 7 days is already past, so the next one lies at 14, although the anchor
    // itself has not moved.
    const UtcTime now = AfterDays(7.2);
    EXPECT_EQ(game::NextReset(kAnchor, now), game::AddWeeks(kAnchor, 2));
}

TEST(LoginWeek, TheCountdownCutsEachPartTowardZero)
{
    // 50 hours are 2 days and 2 hours; the 59 seconds never lift the 7 minutes to 8.
    EXPECT_EQ(game::CountdownText(hours(50) + minutes(7) + seconds(59), kCountdown), "2d 2h 7m");
    EXPECT_EQ(game::CountdownText(seconds(59), kCountdown), "0d 0h 0m");
}

}  // namespace
