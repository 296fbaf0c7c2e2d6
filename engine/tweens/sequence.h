#pragma once
// Sequences: tweens, pauses and calls laid out on one timeline.
//
//   Sequence s = MakeSequence();
//   s.Append(MoveTo(t, a, 0.3f)).Join(ScaleTo(t, 1.2f, 0.3f)).AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//
// A tween added to a sequence belongs to it: it no longer steps on its own, its
// start value is captured when the sequence first reaches it, and looping
// rewinds it to that value. A nested tween that loops forever plays once.
// Callbacks fire when the playhead passes them going forward. Only a tween
// that has not started and belongs to no sequence can be added.
#include <algorithm>
#include <deque>

#include "engine/core/block_pool.h"
#include "engine/tweens/tween.h"

namespace engine {

// The timeline a sequence's record plays.
class SequenceTimeline final : public Motion {
public:
    void Seek(TweenRecord& sequence, double playTime, CallbackQueue& due) override;

    void Insert(double at, std::shared_ptr<TweenRecord> tween);
    void InsertCallback(double at, SmallFunction<void()> call);
    void AppendInterval(double seconds);
    double length() const { return length_; }
    // Where the last added piece starts: Join puts the next one there.
    double lastStart() const { return lastStart_; }

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenRecord> tween;
        SmallFunction<void()> call;
        double span = 0.0;
        // Local time the tween was last shown at; below 0 while never reached.
        double shownAt = -1.0;
    };
    static constexpr double kBeforeStart = -1.0;

    void ExtendTo(double end) { length_ = std::max(length_, end); }

    void PlayTo(TweenRecord& sequence, double position, CallbackQueue& due);
    void PlayForward(Entry& entry, TweenRecord& sequence, double position, CallbackQueue& due) const;
    static void PlayBackward(Entry& entry, double position, CallbackQueue& due);

    // A deque keeps entries in place, so queued callbacks can point at them;
    // its blocks come from the block pool, since sequences come and go.
    std::deque<Entry, PoolAllocator<Entry>> entries_;
    double length_ = 0.0;
    double lastStart_ = 0.0;
    int loop_ = 0;
    double position_ = kBeforeStart;
};

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    Sequence& Append(const Tween& tween);
    // Alongside the last added piece.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(SmallFunction<void()> call);
    Sequence& InsertCallback(float at, SmallFunction<void()> call);

private:
    SequenceTimeline* timeline() const;
    void SyncDuration();
    bool Accepts(const Tween& tween) const;
    void Place(double at, const Tween& tween);
};

Sequence MakeSequence();
WaitAwaiter WaitForSequence(Sequence sequence);

}  // namespace engine
