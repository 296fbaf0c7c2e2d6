#include "engine/clock/clock.h"

#include <ctime>

namespace engine {

namespace {

std::chrono::minutes SystemLocalOffset(Clock::TimePoint at)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::minutes(0);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

Clock::TimePoint Clock::UtcNow() const { return pinnedUtc_.value_or(std::chrono::system_clock::now()); }

std::chrono::minutes Clock::LocalOffset() const
{
    return pinnedOffset_ ? *pinnedOffset_ : SystemLocalOffset(UtcNow());
}

}  // namespace engine
