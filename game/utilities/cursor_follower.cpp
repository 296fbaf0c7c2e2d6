/*
 * Places a UI element at the mouse pointer every frame, converting the window position into canvas
 * units and adding a fixed offset. Update does nothing without a canvas, a rect, a pointer or a
 * window of positive size.
 */
#include "game/utilities/cursor_follower.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/rect_transform.h"

namespace game {

REGISTER_COMPONENT(CursorFollower);

void CursorFollower::DeclareFields(engine::FieldTable<CursorFollower>& f)
{
    f("parentCanvas", &CursorFollower::parentCanvas);
}

glm::vec2 CursorFollower::CanvasPointUnder(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 referenceResolution)
{
    // Subtracting half the reference resolution moves the origin to the canvas's centre.
    return engine::FitCanvas(referenceResolution, windowSize).ToCanvas(windowPoint) - referenceResolution * 0.5f;
}

void CursorFollower::Update()
{
    const auto& pointer = engine().Get<engine::Pointer>();
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = parentCanvas ? parentCanvas.get() : GetComponentInParent<engine::Canvas>();
    if (!canvas || !rect || !pointer.present()) return;
    const glm::vec2 windowSize = pointer.windowSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return;
    const glm::vec2 at = CanvasPointUnder(pointer.position(), windowSize, canvas->referenceResolution) + kOffset;
    const glm::vec3 local = transform().localPosition();
    // The transform's own local position is taken off first: for a target x of 100 and a local x
    // of 10, the anchor gets 90.
    rect->anchoredPosition = at - glm::vec2(local.x, local.y);
}

}  // namespace game
