/*
 * Gives a list's children their heights in sibling order, writing only the anchored y and leaving
 * x alone.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/content/component_registry.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

REGISTER_COMPONENT(VerticalLayout);

void VerticalLayout::DeclareFields(FieldTable<VerticalLayout>& f)
{
    f("top", &VerticalLayout::top);
    f("spacing", &VerticalLayout::spacing);
}

void VerticalLayout::Arrange() const
{
    float y = top;
    for (const Transform* child : transform().children()) {
        // Skipped children leave no gap, as y moves only after a placement: top 0 and spacing 100
        // give 0, -100, -200.
        if (!child->object().activeSelf() || child->object().destroyPending()) continue;
        auto* rect = child->object().GetComponent<RectTransform>();
        if (!rect) continue;
        rect->anchoredPosition.y = y;
        y -= spacing;
    }
}

}  // namespace engine
