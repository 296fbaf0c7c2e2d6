#include "engine/frontend/ui_layout.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine::frontend {

namespace {

// An element shrunk below this many pixels is closed and neither drawn nor hit.
constexpr float kVisibleScale = 1e-3f;

// Widgets, and pictures (panels, backdrops): a press on them is not a press on the floor.
bool TakesPointer(const Object& o)
{
    const auto* button = o.GetComponent<Button>();
    const auto* toggle = o.GetComponent<Toggle>();
    const auto* slider = o.GetComponent<Slider>();
    const auto* image = o.GetComponent<Image>();
    return (button && button->isLive()) || (toggle && toggle->isLive()) ||
           (slider && slider->isLive() && !slider->worldSpace) || (image && image->isLive() && !image->worldSpace);
}

}  // namespace

void UiLayout::Build(const Engine& engine, glm::vec2 windowSize)
{
    elements_.clear();
    canvases_.clear();
    for (Component* c : engine.components())
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isLive()) canvases_.push_back(canvas);
    // An insertion sort: stable like std::stable_sort, but with no buffer to allocate.
    const auto bySortOrder = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    for (auto it = canvases_.begin(); it != canvases_.end(); ++it)
        std::rotate(std::upper_bound(canvases_.begin(), it, *it, bySortOrder), it, it + 1);
    for (const Canvas* canvas : canvases_) {
        const CanvasFit fit = FitCanvas(canvas->referenceResolution, windowSize);
        const glm::vec3 s = canvas->transform().localScale();
        AddChildren(canvas->object(), {canvas->referenceResolution * 0.5f, canvas->referenceResolution, {s.x, s.y}},
                    fit);
    }
}

void UiLayout::AddChildren(const Object& parent, const Frame& frame, const CanvasFit& fit)
{
    for (const Transform* child : parent.transform().children()) {
        Object& o = child->object();
        if (!o.activeSelf() || o.GetComponent<Canvas>()) continue;
        const auto* rect = o.GetComponent<RectTransform>();
        const glm::vec3 local = child->localScale();
        const glm::vec2 offset = (rect ? rect->anchoredPosition : glm::vec2(0.0f)) +
                                 glm::vec2(child->localPosition().x, child->localPosition().y);
        const glm::vec2 anchor = rect ? rect->anchor : glm::vec2(0.5f);
        Frame f;
        f.scale = frame.scale * glm::vec2(local.x, local.y);
        f.centre = frame.centre + (anchor - 0.5f) * frame.size * frame.scale + offset * frame.scale;
        f.size = rect ? rect->sizeDelta : frame.size;
        if (std::abs(f.scale.x) < kVisibleScale || std::abs(f.scale.y) < kVisibleScale) continue;
        // A plain object groups its children over its parent's rectangle.
        if (!rect) {
            AddChildren(o, f, fit);
            continue;
        }
        // Children are placed against the unscaled size; the scale is applied once.
        const glm::vec2 half = f.size * glm::abs(f.scale) * 0.5f;
        const glm::vec2 topLeft = fit.ToWindow(f.centre + glm::vec2(-half.x, half.y));
        const glm::vec2 bottomRight = fit.ToWindow(f.centre + glm::vec2(half.x, -half.y));
        elements_.push_back({&o, topLeft, bottomRight,
                             std::min(std::abs(f.scale.x), std::abs(f.scale.y)) * fit.pixelsPerUnit, TakesPointer(o)});
        AddChildren(o, f, fit);
    }
}

bool UiLayout::BlocksPointer(glm::vec2 windowPoint) const
{
    return std::any_of(elements_.begin(), elements_.end(),
                       [windowPoint](const UiElement& e) { return e.blocksPointer && e.Contains(windowPoint); });
}

}  // namespace engine::frontend
