// The grid layout places its active children row by row from the top.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace {

// The two columns fill the width exactly: 200 + 40 + 200 = 440. Centres lie at -220 + 100 = -120
// and -120 + 240 = 120. The first row is at 500 - 50 = 450, the next 100 + 20 lower at 330.
TEST(GridLayout, FillsRowsLeftToRightFromTheTopSkippingHiddenChildren)
{
    engine::Engine engine;
    engine::Object* grid = engine.CreateObject("Grid");
    grid->AddComponent<engine::RectTransform>()->sizeDelta = {440.0f, 1000.0f};
    auto* layout = grid->AddComponent<engine::GridLayout>();
    layout->cellSize = {200.0f, 100.0f};
    layout->spacing = {40.0f, 20.0f};
    layout->columns = 2;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        engine::Object* cell = engine.CreateObject("Cell", &grid->transform());
        cells.push_back(cell->AddComponent<engine::RectTransform>());
    }
    // A hidden cell takes no slot, so the third cell moves into the second column and the fourth
    // opens the second row.
    cells[1]->object().SetActive(false);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(cells[0]->anchoredPosition, glm::vec2(-120.0f, 450.0f));
    EXPECT_EQ(cells[2]->anchoredPosition, glm::vec2(120.0f, 450.0f));
    EXPECT_EQ(cells[3]->anchoredPosition, glm::vec2(-120.0f, 330.0f));
}

}  // namespace
