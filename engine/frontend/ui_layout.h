#pragma once
// Where each screen-UI element sits in the window, worked out from the UI
// model: canvases fit the window by their reference resolution and each
// element takes its canvas frame (engine/ui/canvas_frame.h). Elements come in
// drawing order: canvases by sort order, each in tree order, except that the
// open modal panels of a canvas come after the rest of it, the one opened
// last at the end; what lies below a canvas's topmost panel is behind it and
// takes no clicks. Needs no graphics.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/canvas_fit.h"
#include "engine/ui/canvas_frame.h"

namespace engine {
class Canvas;
class Engine;
class ModalPanel;
class ModalPanels;
class Object;
class Transform;
}  // namespace engine

namespace engine::frontend {

using engine::CanvasFit;
using engine::FitCanvas;

struct UiElement {
    Object* object = nullptr;
    glm::vec2 min{0.0f};  // window pixels, top-left
    glm::vec2 max{0.0f};
    float scale = 1.0f;  // accumulated object scale times pixels per unit
    // A widget or a picture (a panel, a backdrop): a press on it is not a press on the floor.
    bool blocksPointer = false;
    // Under an open modal panel: drawn, but its widget takes no clicks.
    bool behindPanel = false;

    glm::vec2 size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiLayout {
public:
    // Lays out every live canvas, in sort order.
    void Build(Engine& engine, glm::vec2 windowSize);
    const std::vector<UiElement>& elements() const { return elements_; }
    // True when a widget or a picture (a panel, a backdrop) covers the point.
    bool BlocksPointer(glm::vec2 windowPoint) const;

private:
    // A part of an open panel, laid out after the rest of its canvas.
    struct Deferred {
        const ModalPanel* panel;
        const Transform* part;
        CanvasFrame parentFrame;
    };
    void LayOutCanvas(const Canvas& canvas, const CanvasFit& fit);
    void AddChildren(const Object& parent, const CanvasFrame& frame, const CanvasFit& fit);
    void AddChild(const Transform& child, const CanvasFrame& parentFrame, const CanvasFit& fit);
    const ModalPanel* OpenPanelOf(const Object& o) const;

    const ModalPanels* panels_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<const ModalPanel*> openPanels_;
    std::vector<Deferred> deferred_;
    bool deferring_ = false;
    std::vector<UiElement> elements_;
};

}  // namespace engine::frontend
