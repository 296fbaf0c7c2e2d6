#pragma once
// The only reader of the wall clock. Tests pin it with SetUtcNow and move it
// with AdvanceBy; StartAt makes it run with game time from a given moment, so
// a run started at a fixed date is deterministic whatever the machine's clock
// says. Until then it follows the system clock and the system's local UTC
// offset. Date text helpers come along from date_text.h.
#include <chrono>
#include <optional>

#include "engine/clock/date_text.h"
#include "engine/core/service.h"

namespace engine {

class Clock : public Service {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit Clock(Engine& engine) : Service(engine) {}

    TimePoint UtcNow() const;
    // UTC now moved by the local offset: its calendar fields read as local time.
    TimePoint LocalNow() const { return UtcNow() + LocalOffset(); }
    std::chrono::minutes LocalOffset() const;

    void SetUtcNow(TimePoint now);
    // Pins the clock first if it was following the system clock.
    void AdvanceBy(std::chrono::system_clock::duration step) { SetUtcNow(UtcNow() + step); }
    // From now on the clock reads `now` plus the game time that passes.
    void StartAt(TimePoint now);
    void SetLocalOffset(std::chrono::minutes offset) { pinnedOffset_ = offset; }

private:
    std::chrono::system_clock::duration GameTimeSinceStart() const;

    std::optional<TimePoint> pinnedUtc_;
    bool followsGameTime_ = false;
    double gameTimeAtPin_ = 0.0;
    std::optional<std::chrono::minutes> pinnedOffset_;
};

}  // namespace engine
