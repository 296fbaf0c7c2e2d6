/*
 * Empties the player's stack into the bin while the player stays in its trigger. Entering starts
 * the fill bar, whose completion callback receives a visit number and launches Take; leaving goes
 * to the same fill zone, and Take keeps asking that zone whether its visit is still current.
 */
#include "game/controllers/trash_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/controllers/collectible_controller.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/helper.h"

namespace game {

REGISTER_COMPONENT(TrashController);

namespace {

constexpr float kFillTime = 0.5f;
constexpr float kDrainTime = 0.2f;
constexpr double kTakeInterval = 0.2;
constexpr float kThrowTime = 0.3f;

bool IsPlayer(const engine::Collider& other) { return other.GetComponent<PlayerController>() != nullptr; }

}  // namespace

void TrashController::DeclareFields(engine::FieldTable<TrashController>& f) { f("slider", &TrashController::slider); }

void TrashController::Wake()
{
    fill_.slider = slider;
    fill_.fillDuration = kFillTime;
    fill_.drainDuration = kDrainTime;
}

void TrashController::TriggerEnter(engine::Collider& other)
{
    if (!IsPlayer(other)) return;
    isPlayerHere = true;
    fill_.Enter(*this, [this](int visit) { StartRoutine(Take(this, visit)); });
}

void TrashController::TriggerExit(engine::Collider& other)
{
    if (!IsPlayer(other)) return;
    isPlayerHere = false;
    fill_.Leave(*this);
}

engine::Routine TrashController::Take(TrashController* bin, int visit)
{
    // The visit number ties the loop to one stay, so a routine left over from an earlier stay ends
    // instead of running beside the new one.
    while (bin->fill_.IsCurrent(visit)) {
        // Read again on each pass, since the player may be gone after a wait.
        PlayerController* player = PlayerController::Instance.get();
        // IsPlayerHandEmpty is true while the stack holds items.
        if (player && player->IsPlayerHandEmpty())
            if (CollectibleController* item = player->TakeCollectibleToTrash())
                bin->StartRoutine(Helper::MovetoPointWithRising(&item->transform(), bin->transform().position(), kThrowTime));
        // The wait also runs when nothing was taken, so items picked up during the same visit
        // still go. Throws are separate routines: at 0.3 s each against a 0.2 s interval, two can
        // be in the air together.
        co_await engine::WaitSeconds(kTakeInterval);
    }
}

}  // namespace game
