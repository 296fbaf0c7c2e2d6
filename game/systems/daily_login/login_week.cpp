#include "game/systems/daily_login/login_week.h"

#include <cmath>

#include "game/utilities/localize.h"
#include "game/utilities/stored_moment.h"

namespace game {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

double DaysElapsed(UtcTime anchor, UtcTime now) { return SecondsBetween(anchor, now) / kSecondsPerDay; }

bool IsDayAvailable(double daysElapsed, int day)
{
    const auto wholeDays = static_cast<long long>(std::floor(daysElapsed));
    return wholeDays % kDaysInWeek >= day;
}

long long WholeWeeksElapsed(double daysElapsed)
{
    return static_cast<long long>(std::floor(daysElapsed / kDaysInWeek));
}

UtcTime AddWeeks(UtcTime anchor, long long weeks) { return anchor + std::chrono::days(kDaysInWeek * weeks); }

UtcTime NextReset(UtcTime anchor, UtcTime now)
{
    const auto wholeDays = static_cast<long long>(std::trunc(DaysElapsed(anchor, now)));
    return AddWeeks(anchor, wholeDays / kDaysInWeek + 1);
}

std::string CountdownText(std::chrono::system_clock::duration remaining, std::string_view pattern)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    return FormatText(std::string(pattern), {std::to_string(days), std::to_string(hours), std::to_string(minutes)});
}

}  // namespace game
