#pragma once
// Stacks the active children that have a RectTransform from the top of the
// list down, in sibling order, one `spacing` apart; moving a child to the
// first or last sibling moves it to the top or the bottom of the list.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

class VerticalLayout : public Component {
public:
    // The anchored y of the first child, in canvas units.
    float top = 0.0f;
    float spacing = 100.0f;

    // Places the children now; the layout also does it after every frame.
    void Arrange() const;

    static void DeclareFields(FieldTable<VerticalLayout>& f);

protected:
    void LateStep() override { Arrange(); }
};

}  // namespace engine
