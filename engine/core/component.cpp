/*
 * Keeps a component's live state in step with its enabled flag, its wake and its object's
 * activity, and ties routines and timed calls to that state. SetEnabled leads to RefreshLive,
 * which raises the enable and disable callbacks, queues the first Start and has the engine revise
 * its update lists. CallAfter and CallEvery wrap a callable in a coroutine and go through
 * StartRoutine.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

namespace {
const std::string kNoTypeName;
}

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::typeName() const { return typeName_ ? *typeName_ : kNoTypeName; }

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (woken_) RefreshLive();
}

void Component::RefreshLive()
{
    const bool want = enabled_ && woken_ && !destroyed_ && object_->activeInHierarchy();
    if (want == live_) return;
    // Set before the callbacks, so a SetEnabled made inside one compares against the new state;
    // for the same reason live_ is read again after OnEnabled.
    live_ = want;
    if (want) {
        OnEnabled();
        if (!started_ && live_) engine().QueueStart(this);
    } else {
        engine().routines().StopAllOf(this);
        OnDisabled();
    }
    engine().RefreshLoops(*this);
}

void Component::Update()
{
    // Reaching this base body shows the type has no override, so the component leaves the update
    // list after one call.
    noUpdate_ = true;
    engine().RefreshLoops(*this);
}

void Component::LateStep()
{
    noLateStep_ = true;
    engine().RefreshLoops(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Like the best-known engines: an inactive component cannot run routines.
    if (!live_ && !waking_) return {};
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }
void Component::StopAllRoutines() { engine().routines().StopAllOf(this); }

namespace {

Routine CallAfterRoutine(float seconds, SmallFunction<void()> call)
{
    co_await WaitSeconds(seconds);
    call();
}

Routine CallEveryRoutine(float delay, float interval, SmallFunction<void()> call)
{
    if (delay > 0.0f) co_await WaitSeconds(delay);
    for (;;) {
        call();
        // With no interval it still yields until the next frame; otherwise the loop would never
        // give control back.
        if (interval > 0.0f)
            co_await WaitSeconds(interval);
        else
            co_await NextFrame();
    }
}

}  // namespace

RoutineHandle Component::CallAfter(float seconds, SmallFunction<void()> call)
{
    return StartRoutine(CallAfterRoutine(seconds, std::move(call)));
}

RoutineHandle Component::CallEvery(float delay, float interval, SmallFunction<void()> call)
{
    return StartRoutine(CallEveryRoutine(delay, interval, std::move(call)));
}

}  // namespace engine
