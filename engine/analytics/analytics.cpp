/*
 * Keeps the log lines in memory and rewrites the whole log file through Record on each addition,
 * while tracking requests wait in a queue that OnPhase answers at the end of a frame.
 */
#include "engine/analytics/analytics.h"

#include "engine/core/engine.h"
#include "engine/storage/data_files.h"

namespace engine::analytics {

namespace {
const char* AnswerName(TrackingAnswer answer)
{
    switch (answer) {
    case TrackingAnswer::NotDetermined: return "not determined";
    case TrackingAnswer::Restricted: return "restricted";
    case TrackingAnswer::Denied: return "denied";
    case TrackingAnswer::Authorised: return "authorised";
    }
    return "?";
}
}  // namespace

void Analytics::Initialise()
{
    // exchange sets the flag and returns its old value in one atomic step, so of several callers
    // just one records the start.
    if (initialised_.exchange(true)) return;
    Record("initialised");
}

void Analytics::RequestTrackingAuthorisation(std::function<void(TrackingAnswer)> listener)
{
    ++trackingRequests_;
    pendingListeners_.push_back(std::move(listener));
}

void Analytics::LogEvent(std::string_view name) { Record("event " + std::string(name)); }

void Analytics::OnPhase(Phase phase)
{
    if (phase != Phase::EndOfFrame || pendingListeners_.empty()) return;
    std::vector<std::function<void(TrackingAnswer)>> listeners;
    // Swapped out first, so a listener can request again while the loop runs; that request waits
    // for the next end-of-frame phase.
    listeners.swap(pendingListeners_);
    for (auto& listener : listeners) {
        Record(std::string("tracking ") + AnswerName(answer_));
        if (listener) listener(answer_);
    }
}

void Analytics::Record(std::string line)
{
    lines_.push_back(std::move(line));
    std::string text;
    for (const std::string& l : lines_) text += l + '\n';
    engine().Get<DataFiles>().Write(kLogFile, text);
}

}  // namespace engine::analytics
