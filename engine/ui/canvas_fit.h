#pragma once
// Canvas units to window pixels and back: uniform, centred, y flipped
// (canvas y points up, window y down).
#include <glm/glm.hpp>

namespace engine {

struct CanvasFit {
    glm::vec2 origin{0.0f};  // window pixel of the canvas's bottom-left corner
    float pixelsPerUnit = 1.0f;

    glm::vec2 ToWindow(glm::vec2 canvasPoint) const
    {
        return {origin.x + canvasPoint.x * pixelsPerUnit, origin.y - canvasPoint.y * pixelsPerUnit};
    }
    glm::vec2 ToCanvas(glm::vec2 windowPoint) const
    {
        return {(windowPoint.x - origin.x) / pixelsPerUnit, (origin.y - windowPoint.y) / pixelsPerUnit};
    }
};

CanvasFit FitCanvas(glm::vec2 referenceResolution, glm::vec2 windowSize);

}  // namespace engine
