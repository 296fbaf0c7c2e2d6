// Spans between stored moments, which can lie centuries apart: a stored date
// is anything the clock can hold, and the clock's ticks cannot hold every
// difference of two of them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/clock/date_text.h"
#include "game/utilities/stored_moment.h"

namespace {

struct SpanCase {
    const char* name;
    const char* from;
    const char* to;
    double hours;
};

class MomentSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(MomentSpan, CountsTheHoursFromOneToTheOther)
{
    const SpanCase& c = GetParam();
    const auto from = engine::ParseDate(c.from);
    const auto to = engine::ParseDate(c.to);
    ASSERT_TRUE(from && to);
    // Stored moments are whole seconds; a millisecond either way is exact enough.
    EXPECT_NEAR(game::SecondsBetween(*from, *to), c.hours * 3600.0, 1e-3);
    EXPECT_NEAR(game::HoursBetween(*from, *to), c.hours, 1e-3 / 3600.0);
}

// Whole days from 1700-01-01 to 2027-01-01: 327 years with 79 leap days.
constexpr double kThreeCenturies = (327.0 * 365.0 + 79.0) * 24.0;

INSTANTIATE_TEST_SUITE_P(
    Moments, MomentSpan,
    ::testing::Values(SpanCase{"AnHourLater", "2027-01-04 09:00:00", "2027-01-04 10:00:00", 1.0},
                      SpanCase{"ThreeCenturiesLater", "1700-01-01 00:00:00", "2027-01-01 00:00:00", kThreeCenturies},
                      SpanCase{"ThreeCenturiesEarlier", "2027-01-01 00:00:00", "1700-01-01 00:00:00", -kThreeCenturies},
                      SpanCase{"ASecondApartCenturiesAgo", "1700-01-01 00:00:00", "1700-01-01 00:00:01", 1.0 / 3600.0},
                      SpanCase{"AcrossTheWholeClock", "1678-01-01 00:00:00", "2262-01-01 00:00:00",
                               (584.0 * 365.0 + 141.0) * 24.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
