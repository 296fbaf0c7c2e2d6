#pragma once
// Places the active children of its object in rows of `columns` cells, left
// to right and top to bottom from the top of its rectangle, in sibling order;
// the rows go on downwards as children are added.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

class GridLayout : public Component {
public:
    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 spacing{20.0f, 20.0f};
    int columns = 4;

    // Where cell `index` is centred, relative to the object's centre, for a
    // rectangle of height `height`.
    glm::vec2 CellCentre(int index, float height) const;
    void Arrange();

    static void DeclareFields(FieldTable<GridLayout>& f);

protected:
    void LateStep() override { Arrange(); }
};

}  // namespace engine
