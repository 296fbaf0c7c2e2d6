/*
 * Lays out a grid by rewriting the anchor and anchored position of each active child that has a
 * RectTransform. LateStep runs Arrange again each time, so positions set on those children by
 * other code do not last.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::DeclareFields(FieldTable<GridLayout>& f)
{
    f("cellSize", &GridLayout::cellSize);
    f("spacing", &GridLayout::spacing);
    f("columns", &GridLayout::columns);
}

// With the default cells and a height of 1000, the pitch is 220 and a row is 4 * 220 - 20 = 860
// wide. Index 5 is column 1, row 1, centred at (-430 + 100 + 220, 500 - 100 - 220) = (-110, 180).
glm::vec2 GridLayout::CellCentre(int index, float height) const
{
    // At least one column, since the index is divided by this.
    const int perRow = std::max(columns, 1);
    const glm::vec2 pitch = cellSize + spacing;
    const float rowWidth = static_cast<float>(perRow) * pitch.x - spacing.x;
    const int column = index % perRow;
    const int row = index / perRow;
    return {-rowWidth / 2.0f + cellSize.x / 2.0f + static_cast<float>(column) * pitch.x,
            height / 2.0f - cellSize.y / 2.0f - static_cast<float>(row) * pitch.y};
}

void GridLayout::Arrange()
{
    const auto* own = GetComponent<RectTransform>();
    const float height = own ? own->sizeDelta.y : 0.0f;
    int index = 0;
    for (Transform* child : transform().children()) {
        if (!child->object().activeSelf()) continue;
        auto* cell = child->object().GetComponent<RectTransform>();
        if (!cell) continue;
        cell->anchor = {0.5f, 0.5f};
        // The index advances only for children that are placed, so skipped ones leave no gap.
        cell->anchoredPosition = CellCentre(index++, height);
    }
}

}  // namespace engine
