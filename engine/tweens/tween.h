#pragma once
// Tweens: a value animated from where it is to an end value over a duration.
//
//   Tween t = MoveTo(door.transform(), open, 0.4f).SetEase(Ease::OutBack);
//   t.OnComplete([this] { ... });
//   co_await WaitForTween(t);
//
// A tween steps in the tween phase of the frame, after routines and
// navigation; completion callbacks run once every tween has stepped. Start
// values are captured when the tween first runs: at its first step after the
// delay (without a delay, the tween phase of the frame it was made in, if made
// before that phase), or when its sequence reaches it. Tweens keep running on inactive objects; one whose target is
// destroyed is dropped quietly, with no callback. Of two tweens driving one
// value, the later-made one steps later and wins. Each running tween's frame
// costs no heap allocation.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/routines/routine.h"
#include "engine/tweens/tween_record.h"

namespace engine {

class Transform;

// What a tween animates: the key KillTweensOf matches, and the life token
// whose expiry ends the tween quietly. Empty: killed only by its handle.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Tracked* owner);
    TweenTarget(const Transform* transform);
    TweenTarget(const void* key, std::weak_ptr<const void> life);

    const void* key = nullptr;
    std::weak_ptr<const void> life;
    bool tracksLife = false;
};

// Settings and control shared by Tween and Sequence. A default handle is
// empty: it reads as inactive and ignores every call.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenRecord> record) : record_(std::move(record)) {}

    // count -1 loops forever; 0 and 1 both play once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        if (record_) {
            record_->loops = count < 0 ? -1 : count;
            record_->loopType = type;
        }
        return self();
    }
    Self& SetDelay(float seconds)
    {
        if (record_) record_->delay = seconds > 0.0f ? seconds : 0.0f;
        return self();
    }
    Self& OnComplete(SmallFunction<void()> call)
    {
        if (record_) record_->onComplete = std::move(call);
        return self();
    }
    // Unscaled tweens run on while the game is paused or slowed.
    Self& SetUpdate(bool unscaled)
    {
        if (record_) record_->unscaled = unscaled;
        return self();
    }

    // With complete, jumps to the end values and runs the callbacks now.
    void Kill(bool complete = false)
    {
        if (const auto keep = record_) keep->Kill(complete);
    }
    void Complete() { Kill(true); }
    bool isActive() const { return record_ && record_->isActive(); }
    bool isComplete() const { return record_ && record_->isComplete(); }
    // One loop, without the delay.
    float duration() const { return record_ ? record_->duration : 0.0f; }

    const std::shared_ptr<TweenRecord>& record() const { return record_; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<TweenRecord> record_;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
    Tween& SetEase(Ease ease)
    {
        if (record_) record_->ease = ease;
        return *this;
    }
};

// Steps every running tween; one per engine.
class Tweens final : public Service {
public:
    explicit Tweens(Engine& engine);

    Tween Create(std::unique_ptr<Motion> motion, float duration, TweenTarget target = {});
    // Starts stepping a record made elsewhere (a sequence).
    void Adopt(std::shared_ptr<TweenRecord> record);
    int KillTweensOf(const void* key, bool complete);
    // Running top-level tweens and sequences.
    size_t activeCount() const;
    // A fresh seed for a tween that needs randomness, derived from the run's seed.
    std::uint64_t NextSeed();

    void OnPhase(Phase phase) override;
    void Shutdown() override;

private:
    void StepAll(float scaledDt, float unscaledDt);
    void RunDueCallbacks();

    std::vector<std::shared_ptr<TweenRecord>> running_;
    // Made while stepping; they join the running list after the step.
    std::vector<std::shared_ptr<TweenRecord>> pending_;
    CallbackQueue due_;
    bool stepping_ = false;
    std::uint64_t seedCounter_;
};

// Kills the tweens made for target (a Transform*, or the owner given to a
// value tween) and returns how many. With complete they jump to their end
// values and run their callbacks. Sequences are killed through their handle.
int KillTweensOf(const void* target, bool complete = false);
int KillTweensOf(const Tracked* owner, bool complete = false);

// co_await WaitForTween(t): resumes in the first routine phase after t ended.
WaitAwaiter WaitForTween(Tween tween);

}  // namespace engine
