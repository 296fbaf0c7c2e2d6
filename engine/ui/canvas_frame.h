#pragma once
// Where a screen-UI element sits on its canvas, in canvas units, before the
// window fit: each RectTransform is placed against its parent's rectangle by
// its anchor, anchored position and the transform's local position, and the
// objects' scales multiply from the canvas down (which is how panels pop open
// and slide in). An object with no RectTransform spans its parent's rectangle.
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Transform;

struct CanvasFrame {
    // An element shrunk below this is closed: neither drawn nor pressed.
    static constexpr float kShownScale = 1e-3f;

    glm::vec2 centre{0.0f};  // from the canvas's bottom-left corner
    glm::vec2 size{0.0f};    // unscaled: children are placed against it
    glm::vec2 scale{1.0f};

    glm::vec2 halfExtent() const { return size * glm::abs(scale) * 0.5f; }
    bool shrunk() const { return std::abs(scale.x) < kShownScale || std::abs(scale.y) < kShownScale; }
};

// The whole canvas.
CanvasFrame RootFrame(const Canvas& canvas);
// A child's frame within its parent's.
CanvasFrame ChildFrame(const CanvasFrame& parent, const Transform& child);
// The canvas nearest above t, t's own included; null when it is on none.
const Canvas* CanvasOf(const Transform& t);
// t's frame on that canvas, found by walking up to it; returns the canvas, null when t is on none.
const Canvas* FrameOnCanvas(const Transform& t, CanvasFrame& out);
// Whether any of the frame's rectangle lies on the canvas.
bool OnCanvas(const CanvasFrame& frame, const Canvas& canvas);

}  // namespace engine
