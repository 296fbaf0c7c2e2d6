#include "game/controllers/trash_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "game/controllers/collectible_controller.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/helper.h"

namespace game {

REGISTER_COMPONENT(TrashController);

namespace {

constexpr float kFillTime = 0.5f;
constexpr double kTakeInterval = 0.2;
constexpr float kThrowTime = 0.3f;
constexpr float kDrainTime = 0.2f;

bool IsPlayer(const engine::Collider& other) { return other.GetComponent<PlayerController>() != nullptr; }

}  // namespace

void TrashController::DeclareFields(engine::FieldTable<TrashController>& f) { f("slider", &TrashController::slider); }

void TrashController::TriggerEnter(engine::Collider& other)
{
    if (!IsPlayer(other)) return;
    isPlayerHere = true;
    StopAll();
    fill_ = StartRoutine(Fill());
}

void TrashController::TriggerExit(engine::Collider& other)
{
    if (!IsPlayer(other)) return;
    isPlayerHere = false;
    StopAll();
    drain_ = StartRoutine(Drain());
}

void TrashController::StopAll()
{
    StopRoutine(fill_);
    StopRoutine(take_);
    StopRoutine(drain_);
}

engine::Routine TrashController::Fill()
{
    float elapsed = 0.0f;
    while (elapsed < kFillTime) {
        elapsed += engine::DeltaTime();
        SetSlider(engine::Clamp01(elapsed * 2.0f));
        if (!isPlayerHere) co_return;
        co_await engine::NextFrame();
    }
    take_ = StartRoutine(Take());
}

engine::Routine TrashController::Take()
{
    while (isPlayerHere) {
        PlayerController* player = PlayerController::Instance.get();
        // IsPlayerHandEmpty is true while the stack holds items.
        if (player && player->IsPlayerHandEmpty())
            if (CollectibleController* item = player->TakeCollectibleToTrash())
                StartRoutine(Helper::MovetoPointWithRising(&item->transform(), transform().position(), kThrowTime));
        co_await engine::WaitSeconds(kTakeInterval);
    }
}

engine::Routine TrashController::Drain()
{
    const float start = SliderValue();
    float elapsed = 0.0f;
    while (elapsed < kDrainTime) {
        elapsed += engine::DeltaTime();
        SetSlider(start * (1.0f - engine::Clamp01(elapsed / kDrainTime)));
        co_await engine::NextFrame();
    }
}

void TrashController::SetSlider(float value)
{
    if (slider) slider->SetValue(value);
}

float TrashController::SliderValue() const { return slider ? slider->value() : 0.0f; }

}  // namespace game
