/*
 * Tells the time from the system clock, from a pinned moment, or from a pinned moment plus the
 * game time passed since.
 */
#include "engine/clock/clock.h"

#include <ctime>

#include "engine/core/engine.h"

namespace engine {

namespace {

std::chrono::minutes SystemLocalOffset(Clock::TimePoint at)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // If the conversion fails, local time reads as UTC.
    if (!localtime_r(&t, &local)) return std::chrono::minutes(0);
    // The offset comes in seconds east of UTC: 7200 becomes 120 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

Clock::TimePoint Clock::UtcNow() const
{
    if (!pinnedUtc_) return std::chrono::system_clock::now();
    return *pinnedUtc_ + GameTimeSinceStart();
}

void Clock::SetUtcNow(TimePoint now)
{
    pinnedUtc_ = now;
    // Must move together with the pin, or AdvanceBy on a running clock would count the elapsed
    // game time twice.
    gameTimeAtPin_ = engine().time().time;
}

void Clock::StartAt(TimePoint now)
{
    SetUtcNow(now);
    followsGameTime_ = true;
}

std::chrono::system_clock::duration Clock::GameTimeSinceStart() const
{
    if (!followsGameTime_) return {};
    const std::chrono::duration<double> elapsed(engine().time().time - gameTimeAtPin_);
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

std::chrono::minutes Clock::LocalOffset() const
{
    return pinnedOffset_ ? *pinnedOffset_ : SystemLocalOffset(UtcNow());
}

}  // namespace engine
