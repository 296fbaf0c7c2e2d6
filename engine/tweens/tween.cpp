/*
 * Owns the running tweens and moves them once per frame. Create() wraps a motion in a pooled
 * record, lists it through Adopt() and returns a handle sharing it. In the tween phase StepAll()
 * advances the top-level records and collects callbacks in due_, and RunDueCallbacks() then runs
 * them, so they see the values of the finished step. Killing only marks a record; the next
 * StepAll() takes it off the list.
 */
#include "engine/tweens/tween.h"

#include <algorithm>

#include "engine/core/block_pool.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

TweenTarget::TweenTarget(const Tracked* owner)
{
    if (!owner) return;
    // The most-derived address, so a pointer to any base of the owner matches.
    key = dynamic_cast<const void*>(owner);
    life = owner->LifeToken();
    // An empty weak_ptr also reads as expired, so this flag tells a dead target from one that was
    // never tracked.
    tracksLife = true;
}

TweenTarget::TweenTarget(const Transform* transform)
{
    if (!transform) return;
    key = transform;
    life = transform->LifeToken();
    tracksLife = true;
}

TweenTarget::TweenTarget(const void* targetKey, std::weak_ptr<const void> lifeToken)
    : key(targetKey), life(std::move(lifeToken)), tracksLife(true)
{
}

Tweens::Tweens(Engine& engine) : Service(engine), seedCounter_(engine.options().seed) {}

Tween Tweens::Create(std::unique_ptr<Motion> motion, float duration, TweenTarget target)
{
    auto record = MakePooledShared<TweenRecord>();
    record->motion = std::move(motion);
    record->duration = duration;
    record->targetKey = target.key;
    record->life = std::move(target.life);
    record->tracksLife = target.tracksLife;
    Adopt(record);
    return Tween(std::move(record));
}

void Tweens::Adopt(std::shared_ptr<TweenRecord> record)
{
    (stepping_ ? pending_ : running_).push_back(std::move(record));
}

int Tweens::KillTweensOf(const void* key, bool complete)
{
    if (!key) return 0;
    int killed = 0;
    for (auto* list : {&running_, &pending_})
        for (size_t i = 0; i < list->size(); ++i) {
            // Copied: a completion callback may add tweens to this list.
            const std::shared_ptr<TweenRecord> record = (*list)[i];
            if (record->nested || record->targetKey != key || !record->isActive()) continue;
            record->Kill(complete);
            ++killed;
        }
    return killed;
}

size_t Tweens::activeCount() const
{
    // The list sizes won't do: killed and newly nested records stay listed until the next step.
    const auto active = [](const auto& r) { return !r->nested && r->isActive(); };
    return std::count_if(running_.begin(), running_.end(), active) +
           std::count_if(pending_.begin(), pending_.end(), active);
}

std::uint64_t Tweens::NextSeed() { return seedCounter_++; }

void Tweens::OnPhase(Phase phase)
{
    if (phase != Phase::Tweens) return;
    const FrameTime& time = engine().time();
    StepAll(time.deltaTime, time.unscaledDeltaTime);
    RunDueCallbacks();
}

void Tweens::StepAll(float scaledDt, float unscaledDt)
{
    stepping_ = true;
    for (const auto& record : running_)
        if (!record->nested) record->Step(record->unscaled ? unscaledDt : scaledDt, due_);
    stepping_ = false;
    std::erase_if(running_, [](const auto& r) { return r->nested || r->state != TweenState::Running; });
    // Appended last, newcomers keep creation order and first step next frame.
    for (auto& record : pending_) running_.push_back(std::move(record));
    pending_.clear();
}

void Tweens::RunDueCallbacks()
{
    // The entry's owner keeps the record alive, and with it the callback that call points at, even
    // if StepAll() has just dropped it from running_.
    for (const DueCallback& due : due_)
        if (!due.owner->cancelled()) (*due.call)();
    due_.clear();
}

void Tweens::Shutdown()
{
    running_.clear();
    pending_.clear();
    due_.clear();
}

int KillTweensOf(const void* target, bool complete)
{
    return Engine::Current().Get<Tweens>().KillTweensOf(target, complete);
}

int KillTweensOf(const Tracked* owner, bool complete)
{
    // TweenTarget yields the same most-derived address that was stored as the key; a null owner
    // gives a null key and kills nothing.
    return KillTweensOf(TweenTarget(owner).key, complete);
}

WaitAwaiter WaitForTween(Tween tween)
{
    // The captured handle keeps the record alive during the wait.
    return WaitUntil([tween] { return !tween.isActive(); });
}

}  // namespace engine
