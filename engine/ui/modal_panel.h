#pragma once
// A panel that, while open, draws above the rest of its canvas and alone takes
// that canvas's clicks, a window's and an input script's alike; of two open
// panels the one opened later is on top. The panel is its object, or the
// `parts` listed when the object also holds what stays in the HUD (a menu
// icon beside the panel's backdrop and window). It is open while a part is
// shown: active, not shrunk to nothing and on its canvas, so a menu slid away
// is closed. Panels that open in one frame stack in the order they were made
// (the scene's order). Escape in the window presses the topmost panel's
// closeButton. Panels are not placed inside one another.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

class Button;
class Canvas;

class ModalPanel : public Component {
public:
    std::vector<Ref<Transform>> parts;
    Ref<Button> closeButton;

    bool isOpen() const;
    // True when t is a part of the panel or inside one.
    bool Contains(const Transform& t) const;
    // True when o is the panel's object (with no parts listed) or one of its parts.
    bool IsPart(const Object& o) const;
    // Higher for a panel opened later; highest for one opened since the last frame's check.
    uint64_t rank() const { return openedAt_ ? openedAt_ : std::numeric_limits<uint64_t>::max(); }
    // How many times it has opened.
    int openings() const { return openings_; }

    static void DeclareFields(FieldTable<ModalPanel>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Notes the moment the panel opens, which orders it among the open ones.
    void LateStep() override;

private:
    bool PartShown(const Transform& part) const;

    uint64_t openedAt_ = 0;  // 0 while closed
    int openings_ = 0;
};

// The live modal panels, and which of them is on top.
class ModalPanels : public Service {
public:
    using Service::Service;

    void Add(ModalPanel& panel);
    void Remove(ModalPanel& panel);
    uint64_t NextOpening() { return ++openings_; }

    // In the order they went live, which orders panels opened since the last frame.
    const std::vector<Ref<ModalPanel>>& live() const { return live_; }
    // True when panel a draws below panel b.
    bool Below(const ModalPanel& a, const ModalPanel& b) const;
    // The topmost open panel on the canvas; null when none is open there.
    ModalPanel* Topmost(const Canvas& canvas) const;
    // The topmost open panel on the highest canvas that has one.
    ModalPanel* Topmost() const;
    // True when t is on a canvas whose topmost open panel does not hold it:
    // a widget there takes no press.
    bool Hides(const Transform& t) const;
    // Presses the topmost open panel's close button; false when no open panel has one on top.
    bool CloseTopmost() const;

private:
    size_t IndexOf(const ModalPanel& panel) const;

    std::vector<Ref<ModalPanel>> live_;
    uint64_t openings_ = 0;
};

}  // namespace engine
