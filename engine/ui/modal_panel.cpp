/*
 * Tracks which panels are open and which one is on top. Panels join ModalPanels while enabled;
 * LateStep polls isOpen() and, on the change to open, takes a number from a shared rising counter.
 * Topmost compares those numbers, and Hides and CloseTopmost act on its answer. Openness is
 * computed on demand, so a panel can be open before LateStep has numbered it.
 */
#include "engine/ui/modal_panel.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_frame.h"

namespace engine {

REGISTER_COMPONENT(ModalPanel);

void ModalPanel::DeclareFields(FieldTable<ModalPanel>& f)
{
    f("parts", &ModalPanel::parts);
    f("closeButton", &ModalPanel::closeButton);
}

void ModalPanel::OnEnabled() { engine().Get<ModalPanels>().Add(*this); }

void ModalPanel::OnDisabled()
{
    // Cleared here so that a panel enabled again gets a new number, and goes above those already
    // open, instead of keeping its old place.
    openedAt_ = 0;
    engine().Get<ModalPanels>().Remove(*this);
}

void ModalPanel::LateStep()
{
    const bool open = isOpen();
    // Only the change from closed to open takes a number; a panel that stays open keeps its place.
    if (open && !openedAt_) {
        openedAt_ = engine().Get<ModalPanels>().NextOpening();
        ++openings_;
    } else if (!open) {
        openedAt_ = 0;
    }
}

bool ModalPanel::PartShown(const Transform& part) const
{
    CanvasFrame frame;
    if (!part.object().activeInHierarchy()) return false;
    const Canvas* canvas = FrameOnCanvas(part, frame);
    // The canvas test comes first: frame is filled in only when one was found.
    return canvas && !frame.shrunk() && OnCanvas(frame, *canvas);
}

bool ModalPanel::isOpen() const
{
    if (!isLive()) return false;
    if (parts.empty()) return PartShown(transform());
    // One shown part is enough. Parts whose reference is empty are skipped.
    return std::any_of(parts.begin(), parts.end(), [this](const Ref<Transform>& p) { return p && PartShown(*p); });
}

bool ModalPanel::Contains(const Transform& t) const
{
    if (parts.empty()) return t.IsChildOf(&transform());
    return std::any_of(parts.begin(), parts.end(), [&t](const Ref<Transform>& p) { return p && t.IsChildOf(p.get()); });
}

bool ModalPanel::IsPart(const Object& o) const
{
    if (parts.empty()) return &o == &object();
    return std::any_of(parts.begin(), parts.end(), [&o](const Ref<Transform>& p) { return p && &p->object() == &o; });
}

void ModalPanels::Add(ModalPanel& panel)
{
    // Removing first keeps one entry per panel and moves a panel added again to the end.
    Remove(panel);
    live_.emplace_back(&panel);
}

void ModalPanels::Remove(ModalPanel& panel)
{
    // Also drops references whose panel no longer exists.
    std::erase_if(live_, [&panel](const Ref<ModalPanel>& p) { return !p || p.get() == &panel; });
}

size_t ModalPanels::IndexOf(const ModalPanel& panel) const
{
    const auto it = std::find_if(live_.begin(), live_.end(), [&panel](const Ref<ModalPanel>& p) { return p.get() == &panel; });
    // A panel that is not in the list gets live_.size(), so it sorts after all that are.
    return static_cast<size_t>(it - live_.begin());
}

// Numbered panels compare by opening: 3 is below 7. Panels not yet numbered both rank at the
// maximum, above any numbered one, and the tie falls to their order in the list.
bool ModalPanels::Below(const ModalPanel& a, const ModalPanel& b) const
{
    if (a.rank() != b.rank()) return a.rank() < b.rank();
    return IndexOf(a) < IndexOf(b);
}

ModalPanel* ModalPanels::Topmost(const Canvas& canvas) const
{
    ModalPanel* top = nullptr;
    for (const Ref<ModalPanel>& p : live_)
        if (p && p->isOpen() && CanvasOf(p->transform()) == &canvas && (!top || Below(*top, *p))) top = p.get();
    return top;
}

ModalPanel* ModalPanels::Topmost() const
{
    ModalPanel* top = nullptr;
    const Canvas* topCanvas = nullptr;
    for (const Ref<ModalPanel>& p : live_) {
        if (!p || !p->isOpen()) continue;
        const Canvas* canvas = CanvasOf(p->transform());
        if (!canvas) continue;
        // The canvas's sortOrder decides first; opening order matters only between equal canvases.
        // The !top test must come first, as topCanvas is null until a panel is chosen.
        const bool higher = !top || canvas->sortOrder > topCanvas->sortOrder ||
                            (canvas->sortOrder == topCanvas->sortOrder && Below(*top, *p));
        if (higher) {
            top = p.get();
            topCanvas = canvas;
        }
    }
    return top;
}

bool ModalPanels::Hides(const Transform& t) const
{
    // Spares the walk up the parents when no panel is live.
    if (live_.empty()) return false;
    const Canvas* canvas = CanvasOf(t);
    const ModalPanel* top = canvas ? Topmost(*canvas) : nullptr;
    // With no open panel on the canvas nothing is hidden; panels on other canvases do not count.
    return top && !top->Contains(t);
}

bool ModalPanels::CloseTopmost() const
{
    ModalPanel* top = Topmost();
    Button* close = top ? top->closeButton.get() : nullptr;
    // A topmost panel without a close button ends the search; panels beneath it are not tried.
    if (!close) return false;
    // Sends the same pair of calls as a pointer, so onPointerDown listeners run too. The result is
    // true even if Press() refuses the press.
    close->PointerDown();
    close->Press();
    return true;
}

}  // namespace engine
