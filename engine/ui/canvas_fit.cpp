/*
 * Finds the largest uniform scale at which the whole reference rectangle fits the window, and
 * centres what is left over.
 */
#include "engine/ui/canvas_fit.h"

#include <algorithm>

namespace engine {

CanvasFit FitCanvas(glm::vec2 referenceResolution, glm::vec2 windowSize)
{
    // Clamped to at least one unit a side, so a zero or negative reference cannot divide by zero
    // below.
    const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
    const float ppu = std::min(windowSize.x / ref.x, windowSize.y / ref.y);
    const glm::vec2 margin = (windowSize - ref * ppu) * 0.5f;
    // The origin is the bottom-left corner in y-down pixels: 1080x1920 in a 1080x2400 window gives
    // scale 1, margin (0, 240) and origin (0, 2160).
    return {{margin.x, windowSize.y - margin.y}, ppu};
}

}  // namespace engine
