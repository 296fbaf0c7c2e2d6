#pragma once
// The state behind Tween and Sequence handles, and the loop arithmetic both
// share. Game code uses the handles; motions and the service use this.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/small_function.h"
#include "engine/tweens/easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenRecord;

// A callback reached during a step. It runs once every tween of the frame has
// stepped, unless its owner was killed in the meantime.
struct DueCallback {
    std::shared_ptr<TweenRecord> owner;
    const SmallFunction<void()>* call = nullptr;
};
using CallbackQueue = std::vector<DueCallback>;

// Float sums of frame times land a hair short of a boundary; this much counts as there.
inline constexpr double kTweenTimeSlack = 1e-5;

// Where a looping tween is at a play time: the loop index, the progress within
// it (already reversed on a yoyo's way back) and whether every loop is done.
struct LoopPoint {
    int loop = 0;
    double t = 0.0;
    bool done = false;
};
LoopPoint Locate(double playTime, double duration, int loops, LoopType type);
bool IsForwardLoop(LoopType type, int loop);

// What a tween writes. Every new tween makes one; they come from the block
// pool, so a desk pulling the player onto its seat allocates nothing once warm.
class Motion {
public:
    virtual ~Motion() = default;
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* motion, std::size_t size) noexcept { BlockPool::Release(motion, size); }
    // Captures start values, when the tween first runs.
    virtual void Begin() {}
    // Shows the tween at playTime (seconds after its delay, loops included).
    virtual void Seek(TweenRecord& record, double playTime, CallbackQueue& due) = 0;
};

// A motion that writes one value from eased progress.
class PropertyMotion : public Motion {
public:
    void Seek(TweenRecord& record, double playTime, CallbackQueue& due) final;
    // eased: the tween's curve at linear; linear: progress in [0, 1].
    virtual void Apply(float eased, float linear) = 0;
};

enum class TweenState { Running, Complete, Killed };

struct TweenRecord : std::enable_shared_from_this<TweenRecord> {
    std::unique_ptr<Motion> motion;
    // KillTweensOf matches this; the life token ends the tween quietly.
    const void* targetKey = nullptr;
    std::weak_ptr<const void> life;
    bool tracksLife = false;
    // Set once a sequence owns the tween; the sequence steps it from then on.
    std::weak_ptr<TweenRecord> parent;
    bool nested = false;

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    SmallFunction<void()> onComplete;

    double elapsed = 0.0;
    bool started = false;
    TweenState state = TweenState::Running;

    bool targetGone() const { return tracksLife && life.expired(); }
    bool cancelled() const;
    bool isActive() const;
    bool isComplete() const;
    // Delay plus every loop; a loop forever counts once inside a sequence.
    double span() const;

    // A top-level tween's frame: advances by dt and queues its callbacks.
    void Step(float dt, CallbackQueue& due);
    // A nested tween, moved by its sequence to localTime (its delay included).
    void SeekNested(double localTime, CallbackQueue& due);
    // Jumps to the end values now and runs the callbacks on the way (complete),
    // or just stops.
    void Kill(bool complete);

private:
    void Show(double playTime, CallbackQueue& due);
    double EndTime() const;
};

}  // namespace engine
