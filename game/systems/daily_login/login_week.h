#pragma once
// The calendar's day arithmetic, counted from the week's anchor in UTC.
#include <chrono>
#include <string>
#include <string_view>

namespace game {

using UtcTime = std::chrono::system_clock::time_point;

constexpr int kDaysInWeek = 7;

// Now minus the anchor, in days with fraction; negative for a clock set before it.
double DaysElapsed(UtcTime anchor, UtcTime now);
// Day d (0 = day 1) is open when floor(elapsed) mod 7 >= d, the remainder
// taking the sign of the dividend: before the anchor nothing is, except that
// a whole negative number of weeks leaves a remainder of 0 and day 1 open.
bool IsDayAvailable(double daysElapsed, int day);
// Whole weeks since the anchor, rounded down.
long long WholeWeeksElapsed(double daysElapsed);
// The anchor moved forward by whole weeks; its time of day stays.
UtcTime AddWeeks(UtcTime anchor, long long weeks);
// The reset after the current week: the anchor plus 7 x (q + 1) days, q being
// the whole days elapsed (cut toward zero) divided by 7.
UtcTime NextReset(UtcTime anchor, UtcTime now);
// A span in `pattern`: {0} its days, {1} hours and {2} minutes, each cut toward zero.
std::string CountdownText(std::chrono::system_clock::duration remaining, std::string_view pattern);

}  // namespace game
