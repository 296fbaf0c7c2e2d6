/*
 * Moves cleaning bars over time and pays out coins, as routines that callers await or start. The
 * bar's own value is the only record of progress, so a fill that was broken off continues from it.
 * A payout prefers an idle coin from the matching pool and instantiates one when that fails. The
 * routines hold references to the slider or runner and test them again after each wait, because
 * either may be destroyed meanwhile.
 */
#include "game/systems/cleaning/cleaning_bar.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/controllers/collectible_controller.h"
#include "game/managers/ui_manager.h"
#include "game/systems/object_pooling.h"
#include "game/utilities/events.h"

namespace game::Cleaning {

namespace {
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// An idle coin of the pool made from the same template, placed as a new one
// would be; none when that pool is empty. Only coins that do nothing when
// they start qualify, since a pooled coin does not start again.
CollectibleController* TakePooledCoin(const engine::Template& coin, const glm::vec3& at)
{
    ObjectPooling* pooling = ObjectPooling::instance.get();
    if (!pooling) return nullptr;
    for (CollectiblePool& pool : pooling->collectiblePool) {
        // An empty matching pool does not end the search; a later pool with the same template file
        // may still have a coin.
        if (pool.collectibleTemplate.file != coin.file || pool._collectibleControllers.empty()) continue;
        CollectibleController* c = pool._collectibleControllers.front().get();
        // Only looked at here: a coin of an unsuitable type stays in its pool, and the caller
        // makes a new one instead.
        if (c && c->_collectibleCollectType != CollectibleCollectType::Null) return nullptr;
        if (!(c = TakeFirst(pool._collectibleControllers))) return nullptr;
        engine::Transform& t = c->transform();
        // Without a parent, the local scale of 1 set below is also the coin's scale in the world.
        t.SetParent(nullptr, true);
        t.SetPosition(at);
        t.SetRotation(kNoRotation);
        t.SetLocalScale(glm::vec3(1.0f));
        return c;
    }
    return nullptr;
}

}  // namespace

// A duration of 0 or less counts as finished, which also avoids dividing by zero.
float Progress(float elapsed, float duration) { return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f; }

float BarValue(float elapsed, float duration) { return elapsed + (duration - elapsed) * Progress(elapsed, duration); }

bool IsFull(const engine::Slider& bar, float duration) { return bar.value() >= duration; }

engine::Routine FillBar(engine::Slider* bar, float duration, engine::SmallFunction<void(float)> onStep,
                        engine::SmallFunction<bool()> keepGoing)
{
    const engine::Ref<engine::Slider> shown(bar);
    if (!shown) co_return;
    shown->SetMaxValue(duration);
    // A fill stopped after one second of two left the bar at 1.5, so the next one starts with 1.5
    // s counted as elapsed.
    float elapsed = shown->value();
    while (shown && !IsFull(*shown, duration)) {
        elapsed += engine::DeltaTime();
        shown->SetValue(BarValue(elapsed, duration));
        // Called before keepGoing is asked, so the step that stops the fill is still reported.
        onStep(Progress(elapsed, duration));
        if (!keepGoing()) co_return;
        co_await engine::NextFrame();
    }
}

engine::Routine DrainBar(engine::Slider* bar, float seconds)
{
    const engine::Ref<engine::Slider> shown(bar);
    const float start = shown ? shown->value() : 0.0f;
    for (float elapsed = 0.0f; shown && elapsed < seconds;) {
        elapsed += engine::DeltaTime();
        // Computed from the starting value, not the current one, so the drain is linear: from 2
        // over 0.5 s, the bar reads 1 at 0.25 s.
        shown->SetValue(start * (1.0f - Progress(elapsed, seconds)));
        co_await engine::NextFrame();
    }
}

int CoinCount(int moneyAmount)
{
    const UIManager* ui = UIManager::Instance.get();
    // A multiplier of 2 turns 3 into 3 * (2 + 1) = 9 coins; without a UI manager the amount stays
    // as it is.
    return moneyAmount * ((ui ? ui->GetMultiplier() : 0) + 1);
}

engine::Routine PayCoins(engine::Component* runner, const engine::Template& coin, glm::vec3 at, int count)
{
    const engine::Ref<engine::Component> owner(runner);
    // The owner is tested before each coin because the template belongs to it and must not be read
    // once it is gone.
    for (int i = 0; i < count && owner; ++i) {
        if (CollectibleController* pooled = TakePooledCoin(coin, at)) {
            owner->StartRoutine(pooled->CollectPooledAnimationToPlayerCleaning());
        } else {
            engine::Object* made = owner->engine().Get<engine::Content>().Instantiate(coin, at, kNoRotation);
            if (auto* c = made ? made->GetComponent<CollectibleController>() : nullptr)
                owner->StartRoutine(c->CollectAnimationToPlayerCleaning());
        }
        Events::MoneyGainingEvent.Raise(1);
        co_await engine::WaitSeconds(kCoinSpacingSeconds);
    }
}

}  // namespace game::Cleaning
