#pragma once
// The only reader of the wall clock. Tests pin it with SetUtcNow and move it
// with AdvanceBy; until then it follows the system clock and the system's
// local UTC offset. Date text helpers come along from date_text.h.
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

    void SetUtcNow(TimePoint now) { pinnedUtc_ = now; }
    // Pins the clock first if it was following the system clock.
    void AdvanceBy(std::chrono::system_clock::duration step) { pinnedUtc_ = UtcNow() + step; }
    void SetLocalOffset(std::chrono::minutes offset) { pinnedOffset_ = offset; }

private:
    std::optional<TimePoint> pinnedUtc_;
    std::optional<std::chrono::minutes> pinnedOffset_;
};

}  // namespace engine
