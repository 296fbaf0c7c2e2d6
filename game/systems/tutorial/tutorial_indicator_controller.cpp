/*
 * Places a marker at the current step's target and shows the player's arrow only while that marker
 * is far enough away. A new target hides everything at once, and a delayed routine then places the
 * marker if the target is still current. Update turns the arrow's holder every time but tests the
 * distance only at intervals.
 */
#include "game/systems/tutorial/tutorial_indicator_controller.h"

#include <glm/glm.hpp>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(TutorialIndicatorController);

void TutorialIndicatorController::DeclareFields(engine::FieldTable<TutorialIndicatorController>& f)
{
    f("visibilityDistance", &TutorialIndicatorController::visibilityDistance);
    f("checkInterval", &TutorialIndicatorController::checkInterval);
    f("openObject", &TutorialIndicatorController::openObject);
}

void TutorialIndicatorController::OnEnabled()
{
    Events::TutorialArrowPositionEvent.Add(this, &TutorialIndicatorController::CheckTutorialID);
}

void TutorialIndicatorController::OnDisabled()
{
    Events::TutorialArrowPositionEvent.Remove(this, &TutorialIndicatorController::CheckTutorialID);
}

void TutorialIndicatorController::Start()
{
    const PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    playerTransform.Reset(&player->transform());
    // The holder's first child is what gets shown and hidden; the holder itself is only turned, so
    // it keeps facing the marker while the arrow is hidden.
    if (player->arrow && !player->arrow->children().empty()) arrowTransform.Reset(player->arrow->children().front());
}

void TutorialIndicatorController::CheckTutorialID(engine::Transform* target)
{
    // Stored before a new placement starts, so routines still waiting for an older target find a
    // mismatch and stop.
    currentTarget.Reset(target);
    if (openObject) openObject->object().SetActive(false);
    ShowArrow(false);
    // Kept in step with the hidden arrow; left true, it would make ApplyVisibility see no change
    // and skip showing the arrow for a far target.
    isArrowVisible = false;
    if (target) StartRoutine(ActivateArrow(engine::Ref<engine::Transform>(target)));
}

// A placement whose target is no longer the current one (a newer target, or
// none) does nothing: the marker never lands where no step points.
engine::Routine TutorialIndicatorController::ActivateArrow(engine::Ref<engine::Transform> target)
{
    transform().SetParent(nullptr, true);
    co_await engine::WaitSeconds(kPlaceDelay);
    if (!target || currentTarget != target) co_return;
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetPosition(target->position());
    if (openObject) openObject->object().SetActive(true);
    // Applied at once, so the arrow need not wait for the next timed check.
    ApplyVisibility();
}

void TutorialIndicatorController::ApplyVisibility()
{
    if (!playerTransform || !currentTarget) return;
    // Exactly at visibilityDistance counts as near, so the arrow stays hidden.
    const bool far = glm::distance(transform().position(), playerTransform->position()) > visibilityDistance;
    if (far == isArrowVisible) return;
    ShowArrow(far);
    isArrowVisible = far;
}

void TutorialIndicatorController::ShowArrow(bool shown)
{
    if (arrowTransform) arrowTransform->object().SetActive(shown);
}

// About the vertical only; straight above or below the marker it keeps its turn.
void TutorialIndicatorController::TurnHolder() const
{
    const PlayerController* player = PlayerController::Instance.get();
    if (!player || !player->arrow) return;
    engine::Transform& holder = *player->arrow;
    const glm::vec3 from = holder.position();
    // Takes the holder's own height to keep the direction level: a holder at (0, 2, 0) and a
    // marker at (3, 0, 4) give (3, 0, 4).
    const glm::vec3 to{transform().position().x, from.y, transform().position().z};
    const glm::vec3 direction = to - from;
    // Compares the squared length, so offsets shorter than 0.0001 are skipped; a direction of
    // almost no length gives no usable rotation.
    if (glm::dot(direction, direction) < 1e-8f) return;
    holder.SetRotation(engine::LookRotation(direction));
}

void TutorialIndicatorController::Update()
{
    TurnHolder();
    const double now = engine().time().time;
    if (now < nextCheckTime) return;
    // Counted from the current time, so a long frame leads to one check and not a series of
    // catch-up checks.
    nextCheckTime = now + checkInterval;
    ApplyVisibility();
}

}  // namespace game
