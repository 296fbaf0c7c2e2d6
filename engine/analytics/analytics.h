#pragma once
// The analytics service with a local provider: it records its start-up,
// the tracking answers and any events as lines of analytics.log in the data
// folder. Initialise may come from any thread and more than once; only the
// first call starts it. The simulated tracking prompt answers in the frame
// after the request, with the answer tests set (authorised by default).
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine::analytics {

enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorised };

class Analytics : public Service {
public:
    static constexpr const char* kLogFile = "analytics.log";

    explicit Analytics(Engine& engine) : Service(engine) {}

    void Initialise();
    bool initialised() const { return initialised_.load(); }

    void RequestTrackingAuthorisation(std::function<void(TrackingAnswer)> listener);
    void SetTrackingAnswer(TrackingAnswer answer) { answer_ = answer; }
    int trackingRequests() const { return trackingRequests_; }

    void LogEvent(std::string_view name);
    const std::vector<std::string>& lines() const { return lines_; }

    void OnPhase(Phase phase) override;

private:
    void Record(std::string line);

    std::atomic<bool> initialised_ = false;
    TrackingAnswer answer_ = TrackingAnswer::Authorised;
    int trackingRequests_ = 0;
    std::vector<std::function<void(TrackingAnswer)>> pendingListeners_;
    std::vector<std::string> lines_;
};

}  // namespace engine::analytics
