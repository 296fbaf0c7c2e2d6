/*
 * Exercises the engine clock in its three states: following the system, pinned to a set time, and
 * started so that it runs with stepped game time. The rest covers date text: FormatDate and
 * FormatIso8601 write it, and ParseDate reads both forms back or returns nothing. Most cases are
 * built around one fixed moment, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/core/engine.h"

namespace {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

// 2024-03-09 07:05:03 UTC
const TimePoint kMorning = sys_days{year(2024) / 3 / 9} + hours(7) + minutes(5) + seconds(3);

TEST(ClockTest, PinnedClockMovesOnlyWhenTold)
{
    engine::Engine e;
    auto& clock = e.Get<engine::Clock>();
    clock.SetUtcNow(kMorning);
    clock.SetLocalOffset(minutes(-300));
    // A step passes game time, which must not move a pinned clock.
    e.Step(1.0f / 60);
    EXPECT_EQ(clock.UtcNow(), kMorning);
    clock.AdvanceBy(seconds(90));
    EXPECT_EQ(clock.UtcNow(), kMorning + seconds(90));
    EXPECT_EQ(clock.LocalOffset(), minutes(-300));
    // 07:05:03 plus 90 s is 07:06:33 UTC; the -300 minute offset makes that 02:06:33 local.
    EXPECT_EQ(clock.LocalNow(), kMorning + seconds(90) - hours(5));
}

TEST(ClockTest, StartedClockRunsWithGameTime)
{
    engine::Engine e;
    auto& clock = e.Get<engine::Clock>();
    // Game time that passed before StartAt must not be added to the start time.
    e.Step(0.25f);
    clock.StartAt(kMorning);
    EXPECT_EQ(clock.UtcNow(), kMorning);
    // Eight steps of 0.25 s make exactly 2 s, since 0.25 has no rounding error in binary.
    for (int i = 0; i < 8; ++i) e.Step(0.25f);
    EXPECT_EQ(clock.UtcNow(), kMorning + seconds(2));
    clock.AdvanceBy(hours(2));
    e.Step(0.25f);
    // The 2 s from before the jump plus one more step of 0.25 s make the 2250 ms.
    EXPECT_EQ(clock.UtcNow(), kMorning + hours(2) + milliseconds(2250)) << "a jump keeps the clock running";
}

TEST(ClockTest, FollowsTheSystemUntilPinned)
{
    engine::Engine e;
    auto& clock = e.Get<engine::Clock>();
    const auto before = system_clock::now();
    const auto now = clock.UtcNow();
    EXPECT_GE(now, before);
    EXPECT_LT(abs(clock.LocalOffset()), hours(24));
    clock.AdvanceBy(hours(1));
    // Two separate reads agree exactly only if the clock no longer follows the system.
    EXPECT_EQ(clock.UtcNow(), clock.UtcNow()) << "advancing pins the clock";
    EXPECT_GE(clock.UtcNow(), before + hours(1));
}

TEST(DateTextTest, FormatsInOneFixedForm)
{
    const std::vector<std::pair<TimePoint, std::string>> cases = {
        {kMorning, "2024-03-09 07:05:03"},
        {kMorning + milliseconds(999), "2024-03-09 07:05:03"},
        {TimePoint{} - seconds(1), "1969-12-31 23:59:59"},
        {sys_days{year(2000) / 2 / 29} + hours(23) + minutes(59) + seconds(59), "2000-02-29 23:59:59"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(engine::FormatDate(time), text);
        // The text has whole seconds, so the fraction is lost on the way back. floor rounds down
        // on both sides of 1970, whereas a cast would round earlier times up towards it.
        EXPECT_EQ(engine::ParseDate(text), floor<seconds>(time)) << text;
    }
}

TEST(DateTextTest, ParsesIso8601Forms)
{
    // An offset is subtracted to reach UTC: 09:05:03+02:00 and 02:05:03-05:00 are both 07:05:03.
    // It may be written with a colon, without one, or as hours alone. Fraction digits past the
    // ninth are dropped.
    const std::vector<std::pair<std::string, TimePoint>> cases = {
        {"2024-03-09T07:05:03Z", kMorning},
        {"2024-03-09T07:05:03", kMorning},
        {"2024-03-09T07:05:03.25Z", kMorning + milliseconds(250)},
        {"2024-03-09T07:05:03,123456789123Z", kMorning + nanoseconds(123456789)},
        {"2024-03-09T09:05:03+02:00", kMorning},
        {"2024-03-09T02:05:03-05:00", kMorning},
        {"2024-03-09T12:35:03+0530", kMorning},
        {"2024-03-09T08:05:03+01", kMorning},
        {"2024-03-09T00:05:03-07:00", kMorning},
        {"2024-03-08T23:05:03-08:00", kMorning},
        {"2024-03-09", sys_days{year(2024) / 3 / 9}},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(engine::ParseDate(text), time) << text;
}

TEST(DateTextTest, UnparseableTextGivesNothing)
{
    // Spaces at either end, incomplete parts and trailing text are refused, as are impossible
    // dates such as 29 February 2023. The last two are well-formed, but lie outside roughly 1677
    // to 2262, the range of a 64-bit count of nanoseconds from 1970.
    for (const char* text :
         {"", "garbage", "2024-3-9 07:05:03", "2024-13-01 00:00:00", "2023-02-29 00:00:00", "2024-03-09 24:00:00",
          "2024-03-09 07:60:00", "2024-03-09 07:05", "2024-03-09 07:05:03 ", " 2024-03-09", "2024-03-09x07:05:03",
          "2024-03-09T07:05:03.Z", "2024-03-09T07:05:03+", "2024-03-09T07:05:03+02:", "2024-03-09T07:05:03Zjunk",
          "2024-03-09T07:05:03+24:00", "9999-12-31 23:59:59", "1000-01-01 00:00:00"})
        EXPECT_EQ(engine::ParseDate(text), std::nullopt) << text;
}

TEST(DateTextTest, Iso8601CarriesTheOffsetAndParsesBack)
{
    // The printed time is local: 07:05:03 less 5 h 30 min is 01:35:03, and less 8 h is 23:05:03 on
    // the day before.
    const std::vector<std::pair<minutes, std::string>> cases = {
        {minutes(0), "2024-03-09T07:05:03+00:00"},
        {minutes(120), "2024-03-09T09:05:03+02:00"},
        {minutes(-330), "2024-03-09T01:35:03-05:30"},
        {minutes(-480), "2024-03-08T23:05:03-08:00"},
    };
    for (const auto& [offset, text] : cases) {
        EXPECT_EQ(engine::FormatIso8601(kMorning, offset), text);
        // Parsing takes the offset out again, so each row returns to the same moment.
        EXPECT_EQ(engine::ParseDate(text), kMorning) << text;
    }
}

}  // namespace
