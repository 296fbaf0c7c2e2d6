#pragma once
// Where each screen-UI element sits in the window, worked out from the UI
// model: canvases fit the window by their reference resolution, each
// RectTransform is placed against its parent's rectangle and shrinks with its
// object's scale (which is how panels pop open). The transform's local
// position adds to the anchored position, in canvas units (which is how
// panels slide in). An object with no RectTransform groups its children over
// its parent's rectangle. Needs no graphics.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/canvas_fit.h"

namespace engine {
class Canvas;
class Engine;
class Object;
class RectTransform;
}  // namespace engine

namespace engine::frontend {

using engine::CanvasFit;
using engine::FitCanvas;

struct UiElement {
    Object* object = nullptr;
    glm::vec2 min{0.0f};  // window pixels, top-left
    glm::vec2 max{0.0f};
    float scale = 1.0f;  // accumulated object scale times pixels per unit
    bool blocksPointer = false;

    glm::vec2 size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiLayout {
public:
    // Lays out every live canvas, in sort order, elements in tree order.
    void Build(const Engine& engine, glm::vec2 windowSize);
    const std::vector<UiElement>& elements() const { return elements_; }
    // True when a widget or a picture (a panel, a backdrop) covers the point.
    bool BlocksPointer(glm::vec2 windowPoint) const;

private:
    struct Frame {
        glm::vec2 centre;  // canvas units
        glm::vec2 size;
        glm::vec2 scale;
    };
    void AddChildren(const Object& parent, const Frame& frame, const CanvasFit& fit);

    std::vector<Canvas*> canvases_;
    std::vector<UiElement> elements_;
};

}  // namespace engine::frontend
