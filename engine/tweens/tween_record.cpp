/*
 * Turns elapsed time into loop progress and drives a record through its life. Step() advances a
 * top-level tween by frame time, SeekNested() places one at its sequence's time, and Kill() stops
 * it or jumps to its end; these reach the motion through Show(), which calls Begin() once before
 * the first Seek(). Locate() supplies the loop arithmetic.
 */
#include "engine/tweens/tween_record.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Loops count from 0, so a yoyo runs back on the odd ones.
bool IsForwardLoop(LoopType type, int loop) { return type == LoopType::Restart || loop % 2 == 0; }

// With duration 2 and 3 yoyo loops, time 2.5 gives q 1.25: loop 1, a quarter of the way back, so t
// is 0.75. Time 2 still shows loop 0 at t 1, and time 6 is done on loop 2 at t 1. A duration of
// zero is done at once, even when looping forever.
LoopPoint Locate(double playTime, double duration, int loops, LoopType type)
{
    const bool forever = loops < 0;
    const int count = std::max(loops, 1);
    LoopPoint point;
    double raw = 1.0;
    if (duration <= 0.0) {
        point.done = true;
        point.loop = forever ? 0 : count - 1;
    } else {
        const double q = std::max(playTime, 0.0) / duration;
        if (!forever && q >= count - kTweenTimeSlack) {
            point.done = true;
            point.loop = count - 1;
        } else {
            // A time exactly on a boundary shows the end of the loop before it.
            point.loop = std::max(0, static_cast<int>(std::ceil(q - kTweenTimeSlack)) - 1);
            raw = std::clamp(q - point.loop, 0.0, 1.0);
        }
    }
    point.t = IsForwardLoop(type, point.loop) ? raw : 1.0 - raw;
    return point;
}

void PropertyMotion::Seek(TweenRecord& record, double playTime, CallbackQueue&)
{
    const LoopPoint point = Locate(playTime, record.duration, record.loops, record.loopType);
    const auto t = static_cast<float>(point.t);
    Apply(Evaluate(record.ease, t), t);
}

bool TweenRecord::cancelled() const
{
    if (state == TweenState::Killed) return true;
    if (!nested) return false;
    const auto owner = parent.lock();
    return !owner || owner->cancelled();
}

bool TweenRecord::isActive() const
{
    if (state != TweenState::Running || targetGone()) return false;
    if (!nested) return true;
    const auto owner = parent.lock();
    return owner && owner->isActive();
}

bool TweenRecord::isComplete() const
{
    // Seeking a nested tween doesn't set its own state to Complete, so the sequence answers for
    // it.
    if (!nested) return state == TweenState::Complete;
    const auto owner = parent.lock();
    return owner && owner->isComplete();
}

double TweenRecord::span() const
{
    const double pass = std::max(duration, 0.0f);
    return delay + pass * std::max(loops, 1);
}

void TweenRecord::Show(double playTime, CallbackQueue& due)
{
    if (!started) {
        started = true;
        motion->Begin();
    }
    motion->Seek(*this, playTime, due);
}

void TweenRecord::Step(float dt, CallbackQueue& due)
{
    if (state != TweenState::Running) return;
    // Checked before Show(), since the motion may point at the destroyed target.
    if (targetGone()) {
        state = TweenState::Killed;
        return;
    }
    elapsed += dt;
    const double playTime = elapsed - delay;
    if (playTime < -kTweenTimeSlack) return;
    Show(std::max(playTime, 0.0), due);
    if (!Locate(playTime, duration, loops, loopType).done) return;
    state = TweenState::Complete;
    if (onComplete) due.push_back({shared_from_this(), &onComplete});
}

void TweenRecord::SeekNested(double localTime, CallbackQueue& due)
{
    if (cancelled() || targetGone()) return;
    const double playTime = localTime - delay;
    // Once started, a time before the delay still shows progress 0, so a rewound sequence restores
    // the start value.
    if (playTime < -kTweenTimeSlack && !started) return;
    Show(std::max(playTime, 0.0), due);
}

double TweenRecord::EndTime() const
{
    if (duration <= 0.0f) return 0.0;
    if (loops >= 0) return static_cast<double>(duration) * std::max(loops, 1);
    // Looping forever: the end of the current pass that runs forward.
    int loop = Locate(elapsed - delay, duration, loops, loopType).loop;
    if (!IsForwardLoop(loopType, loop)) ++loop;
    return static_cast<double>(duration) * (loop + 1);
}

void TweenRecord::Kill(bool complete)
{
    if (!isActive()) return;
    // A sequence owns the timing of its tweens: they can only be dropped from it.
    if (!complete || nested) {
        state = TweenState::Killed;
        return;
    }
    CallbackQueue due;
    Show(EndTime(), due);
    // Set before the callbacks run, so a callback that kills this tween again does nothing. The
    // caller must hold a shared_ptr throughout, as a callback may release other handles.
    state = TweenState::Complete;
    for (const DueCallback& d : due)
        if (!d.owner->cancelled()) (*d.call)();
    if (onComplete) onComplete();
}

}  // namespace engine
