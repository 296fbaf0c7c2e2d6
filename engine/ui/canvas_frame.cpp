/*
 * Works out canvas-unit rectangles by composing frames from the canvas down. FrameOnCanvas climbs
 * the parents to the nearest Canvas, starts there with RootFrame and applies ChildFrame once per
 * object on the way back. OnCanvas then tests the result against the reference rectangle.
 */
#include "engine/ui/canvas_frame.h"


#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CanvasFrame RootFrame(const Canvas& canvas)
{
    const glm::vec3 s = canvas.transform().localScale();
    return {canvas.referenceResolution * 0.5f, canvas.referenceResolution, {s.x, s.y}};
}

CanvasFrame ChildFrame(const CanvasFrame& parent, const Transform& child)
{
    const auto* rect = child.object().GetComponent<RectTransform>();
    const glm::vec3 local = child.localScale();
    const glm::vec2 offset = (rect ? rect->anchoredPosition : glm::vec2(0.0f)) +
                             glm::vec2(child.localPosition().x, child.localPosition().y);
    const glm::vec2 anchor = rect ? rect->anchor : glm::vec2(0.5f);
    CanvasFrame f;
    f.scale = parent.scale * glm::vec2(local.x, local.y);
    // The parent's scale moves the child, but the child's own does not. Under an unscaled
    // 1080x1920 root centred at (540, 960), anchor (0.5, 1) with no offset gives 960 + 0.5 * 1920,
    // so centre (540, 1920).
    f.centre = parent.centre + (anchor - 0.5f) * parent.size * parent.scale + offset * parent.scale;
    f.size = rect ? rect->sizeDelta : parent.size;
    return f;
}

const Canvas* CanvasOf(const Transform& t)
{
    for (const Transform* at = &t; at; at = at->parent())
        if (const auto* canvas = at->object().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// When t is on no canvas, out is left as the caller passed it.
const Canvas* FrameOnCanvas(const Transform& t, CanvasFrame& out)
{
    if (const auto* canvas = t.object().GetComponent<Canvas>()) {
        out = RootFrame(*canvas);
        return canvas;
    }
    const Canvas* canvas = t.parent() ? FrameOnCanvas(*t.parent(), out) : nullptr;
    // Here out still holds the parent's frame; ChildFrame builds its result in a local, so out can
    // be both input and destination.
    if (canvas) out = ChildFrame(out, t);
    return canvas;
}

bool OnCanvas(const CanvasFrame& frame, const Canvas& canvas)
{
    const glm::vec2 half = frame.halfExtent();
    const glm::vec2 min = frame.centre - half;
    const glm::vec2 max = frame.centre + half;
    // The comparisons are strict, so a rectangle that only touches an edge, as a panel slid
    // exactly out does, counts as off the canvas.
    return max.x > 0.0f && max.y > 0.0f && min.x < canvas.referenceResolution.x && min.y < canvas.referenceResolution.y;
}

}  // namespace engine
