/*
 * A sequence is a tween record whose motion is a SequenceTimeline, a list of tweens and callbacks
 * with start times. The Sequence handle adds pieces and copies the timeline's length into the
 * record after each change. Seek moves the playhead through the pieces, setting the tweens at once
 * but only queueing callbacks in due. Each queued callback travels with a shared pointer to the
 * record that owns it, which keeps it alive until it is run.
 */
#include "engine/tweens/sequence.h"

#include <algorithm>
#include <iostream>

#include "engine/core/block_pool.h"
#include "engine/core/engine.h"

namespace engine {

void SequenceTimeline::Insert(double at, std::shared_ptr<TweenRecord> tween)
{
    Entry entry;
    entry.at = at;
    // Read before the pointer is moved away on the next line. The span is fixed from here on.
    entry.span = tween->span();
    entry.tween = std::move(tween);
    ExtendTo(at + entry.span);
    lastStart_ = at;
    entries_.push_back(std::move(entry));
}

void SequenceTimeline::InsertCallback(double at, SmallFunction<void()> call)
{
    Entry entry;
    entry.at = at;
    entry.call = std::move(call);
    ExtendTo(at);
    lastStart_ = at;
    entries_.push_back(std::move(entry));
}

// The gap counts as the last piece placed, so a following Join starts together with it. On a
// length of 2, an interval of 1 sets lastStart_ to 2 and length_ to 3.
void SequenceTimeline::AppendInterval(double seconds)
{
    lastStart_ = length_;
    length_ += seconds;
}

// Plays each loop passed since the last call to its end before going to the target, so a long
// frame skips no callbacks. With Restart, length 2 and a target of loop 2 at t = 0.25, a playhead
// in loop 0 goes to 2, 0, 2, 0 and then 0.5.
void SequenceTimeline::Seek(TweenRecord& sequence, double playTime, CallbackQueue& due)
{
    const LoopPoint target = Locate(playTime, length_, sequence.loops, sequence.loopType);
    while (loop_ < target.loop) {
        // A loop that runs backward ends at 0 instead of at the full length.
        PlayTo(sequence, IsForwardLoop(sequence.loopType, loop_) ? length_ : 0.0, due);
        ++loop_;
        // Rewinds the tweens for the next pass; going backward queues none of this timeline's own
        // callbacks.
        if (sequence.loopType == LoopType::Restart) PlayTo(sequence, 0.0, due);
        // A pass that starts at 0 fires the callbacks placed at 0 again.
        if (IsForwardLoop(sequence.loopType, loop_)) position_ = kBeforeStart;
    }
    PlayTo(sequence, target.t * length_, due);
}

void SequenceTimeline::PlayTo(TweenRecord& sequence, double position, CallbackQueue& due)
{
    // Forward in order and backward in reverse, so where pieces overlap the
    // one placed later shows on the way forward and the earlier on the way back.
    if (position >= position_)
        for (Entry& entry : entries_) PlayForward(entry, sequence, position, due);
    else
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) PlayBackward(*it, position, due);
    // Updated last, because PlayForward compares each callback's time with the old position.
    position_ = position;
}

void SequenceTimeline::PlayForward(Entry& entry, TweenRecord& sequence, double position, CallbackQueue& due) const
{
    if (!entry.tween) {
        // The old position is excluded and the new one included, so a playhead stopping exactly on
        // a callback fires it in that step and not again in the next.
        if (position_ < entry.at && entry.at <= position + kTweenTimeSlack)
            due.push_back({sequence.shared_from_this(), &entry.call});
        return;
    }
    // A tween not reached yet is left untouched, so it does not show its start value early.
    if (position + kTweenTimeSlack < entry.at) return;
    // Time inside the piece: for one placed at 1 with span 2, position 2.5 gives 1.5 and position
    // 4 is held at 2.
    const double local = std::clamp(position - entry.at, 0.0, entry.span);
    if (local == entry.shownAt) return;
    entry.tween->SeekNested(local, due);
    // True only on the step that arrives at the end. A rewind lowers shownAt, so the next loop
    // completes the tween again.
    const bool reachedEnd = local >= entry.span && entry.shownAt < entry.span;
    if (reachedEnd && entry.tween->onComplete) due.push_back({entry.tween, &entry.tween->onComplete});
    entry.shownAt = local;
}

void SequenceTimeline::PlayBackward(Entry& entry, double position, CallbackQueue& due)
{
    // Callbacks do not fire on the way back, and a negative shownAt marks a tween that was never
    // shown and has nothing to undo.
    if (!entry.tween || entry.shownAt < 0.0) return;
    const double local = std::clamp(position - entry.at, 0.0, entry.span);
    if (local == entry.shownAt) return;
    entry.tween->SeekNested(local, due);
    entry.shownAt = local;
}

SequenceTimeline* Sequence::timeline() const
{
    // The cast relies on MakeSequence having set a SequenceTimeline as the record's motion.
    return record_ ? static_cast<SequenceTimeline*>(record_->motion.get()) : nullptr;
}

void Sequence::SyncDuration() { record_->duration = static_cast<float>(timeline()->length()); }

// An empty handle on either side is refused silently; a tween that is already nested, started or
// no longer running is refused with a message.
bool Sequence::Accepts(const Tween& tween) const
{
    const auto& r = tween.record();
    if (!record_ || !r) return false;
    if (r->nested || r->started || r->state != TweenState::Running) {
        std::cerr << "tweens: a tween can join one sequence only, before it has started\n";
        return false;
    }
    return true;
}

void Sequence::Place(double at, const Tween& tween)
{
    if (!Accepts(tween)) return;
    const auto& r = tween.record();
    // This mark makes Accepts turn the tween away if it is placed a second time.
    r->nested = true;
    r->parent = record_;
    timeline()->Insert(at, r);
    SyncDuration();
}

Sequence& Sequence::Append(const Tween& tween)
{
    if (record_) Place(timeline()->length(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    // Starts together with the piece placed last, whether that was a tween, a callback or an
    // interval.
    if (record_) Place(timeline()->lastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    // A negative time is moved to the start of the sequence.
    if (record_) Place(std::max(at, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (!record_) return *this;
    timeline()->AppendInterval(std::max(seconds, 0.0f));
    SyncDuration();
    return *this;
}

Sequence& Sequence::AppendCallback(SmallFunction<void()> call)
{
    if (record_) InsertCallback(static_cast<float>(timeline()->length()), std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, SmallFunction<void()> call)
{
    if (!record_) return *this;
    timeline()->InsertCallback(std::max(at, 0.0f), std::move(call));
    SyncDuration();
    return *this;
}

Sequence MakeSequence()
{
    auto record = MakePooledShared<TweenRecord>();
    record->motion = std::make_unique<SequenceTimeline>();
    // The pieces carry their own curves; the sequence's playhead runs linearly.
    record->ease = Ease::Linear;
    Engine::Current().Get<Tweens>().Adopt(record);
    return Sequence(std::move(record));
}

WaitAwaiter WaitForSequence(Sequence sequence)
{
    // The condition holds its own copy of the handle, so the caller's may go away during the wait.
    return WaitUntil([sequence] { return !sequence.isActive(); });
}

}  // namespace engine
