/*
 * Turns the live canvases into one flat list of window rectangles, in the order they are to be
 * drawn. Build collects the open panels and sorts the canvases, and LayOutCanvas walks each tree
 * twice: first everything outside open panels, then the parts set aside in deferred_, ordered by
 * panel. The elements hold plain object pointers, so the list has to be rebuilt before use once
 * objects have gone. The member vectors are cleared rather than recreated, which keeps their
 * memory between builds.
 */
#include "engine/frontend/ui_layout.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine::frontend {

namespace {

// Widgets, and pictures (panels, backdrops): a press on them is not a press on the floor.
bool TakesPointer(const Object& o)
{
    // World-space sliders and images have no place in the window layout, so they do not count
    // here.
    const auto* button = o.GetComponent<Button>();
    const auto* toggle = o.GetComponent<Toggle>();
    const auto* slider = o.GetComponent<Slider>();
    const auto* image = o.GetComponent<Image>();
    return (button && button->isLive()) || (toggle && toggle->isLive()) ||
           (slider && slider->isLive() && !slider->worldSpace) || (image && image->isLive() && !image->worldSpace);
}

// An insertion sort: stable like std::stable_sort, but with no buffer to allocate.
template <class T, class Less>
void SortStably(std::vector<T>& items, Less less)
{
    // upper_bound places an item after its equals, which keeps canvases of the same sort order in
    // the order they were found.
    for (auto it = items.begin(); it != items.end(); ++it)
        std::rotate(std::upper_bound(items.begin(), it, *it, less), it, it + 1);
}

}  // namespace

void UiLayout::Build(Engine& engine, glm::vec2 windowSize)
{
    elements_.clear();
    canvases_.clear();
    openPanels_.clear();
    // Kept as a member because LayOutCanvas needs it to order the panels.
    panels_ = &engine.Get<ModalPanels>();
    for (const Ref<ModalPanel>& panel : panels_->live())
        if (panel && panel->isOpen()) openPanels_.push_back(panel.get());
    for (Component* c : engine.components())
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isLive()) canvases_.push_back(canvas);
    SortStably(canvases_, [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* canvas : canvases_) LayOutCanvas(*canvas, FitCanvas(canvas->referenceResolution, windowSize));
}

void UiLayout::LayOutCanvas(const Canvas& canvas, const CanvasFit& fit)
{
    const size_t first = elements_.size();
    deferred_.clear();
    // While this is set, AddChild puts panel parts aside; it must be off for the second pass, or
    // they would be deferred again and never laid out.
    deferring_ = true;
    AddChildren(canvas.object(), RootFrame(canvas), fit);
    deferring_ = false;
    SortStably(deferred_, [this](const Deferred& a, const Deferred& b) { return panels_->Below(*a.panel, *b.panel); });
    const ModalPanel* top = nullptr;
    // Marks where the topmost panel's elements begin. If the plain elements are 0 to 4, a lower
    // panel adds 5 and 6 and the top one starts at 7, then 0 to 6 are behind. Several parts of one
    // panel share a single start.
    size_t topFirst = elements_.size();
    for (const Deferred& d : deferred_) {
        if (d.panel != top) {
            top = d.panel;
            topFirst = elements_.size();
        }
        AddChild(*d.part, d.parentFrame, fit);
    }
    // A canvas that is itself the panel has nothing behind it.
    if (!top || OpenPanelOf(canvas.object())) return;
    for (size_t i = first; i < topFirst; ++i) elements_[i].behindPanel = true;
}

void UiLayout::AddChildren(const Object& parent, const CanvasFrame& frame, const CanvasFit& fit)
{
    for (const Transform* child : parent.transform().children()) AddChild(*child, frame, fit);
}

void UiLayout::AddChild(const Transform& child, const CanvasFrame& parentFrame, const CanvasFit& fit)
{
    Object& o = child.object();
    // A nested canvas is skipped because Build lays out live canvases one by one; descending into
    // it would list its elements twice.
    if (!o.activeSelf() || o.GetComponent<Canvas>()) return;
    if (deferring_ && !openPanels_.empty())
        if (const ModalPanel* panel = OpenPanelOf(o)) {
            // The parent's frame is stored along with the part, so it lands in the same place
            // later. Returning here defers its whole subtree.
            deferred_.push_back({panel, &child, parentFrame});
            return;
        }
    const CanvasFrame f = ChildFrame(parentFrame, child);
    // A shrunk frame drops the children along with the object.
    if (f.shrunk()) return;
    // A plain object groups its children over its parent's rectangle.
    if (!o.GetComponent<RectTransform>()) {
        AddChildren(o, f, fit);
        return;
    }
    // Children are placed against the unscaled size; the scale is applied once.
    const glm::vec2 half = f.halfExtent();
    // Canvas y points up and window y down, so the top-left corner takes +half.y.
    const glm::vec2 topLeft = fit.ToWindow(f.centre + glm::vec2(-half.x, half.y));
    const glm::vec2 bottomRight = fit.ToWindow(f.centre + glm::vec2(half.x, -half.y));
    // The smaller axis sets the scale, so text and rounding fit an unevenly scaled element: scales
    // 2 and 0.5 at 1.5 pixels per unit give 0.75. The element goes in before its children, so they
    // are drawn over it.
    elements_.push_back({&o, topLeft, bottomRight,
                         std::min(std::abs(f.scale.x), std::abs(f.scale.y)) * fit.pixelsPerUnit, TakesPointer(o)});
    AddChildren(o, f, fit);
}

const ModalPanel* UiLayout::OpenPanelOf(const Object& o) const
{
    for (const ModalPanel* panel : openPanels_)
        if (panel->IsPart(o)) return panel;
    return nullptr;
}

bool UiLayout::BlocksPointer(glm::vec2 windowPoint) const
{
    return std::any_of(elements_.begin(), elements_.end(),
                       [windowPoint](const UiElement& e) { return e.blocksPointer && e.Contains(windowPoint); });
}

}  // namespace engine::frontend
