#include "engine/frontend/frame_builder.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::frontend {

namespace {
// World-space labels are sized like the phone canvas they were made for.
constexpr glm::vec2 kWorldLabelReference{1080.0f, 1920.0f};
}  // namespace

void FrameBuilder::Build(Engine& engine, glm::vec2 windowSize, const FloatingStick& stick)
{
    layout_.Build(engine, windowSize);
    painter_.Paint(engine, layout_, windowSize);
    camera_ = MainCameraView(windowSize.x / std::max(windowSize.y, 1.0f));
    painter_.PaintWorldLabels(engine, camera_, windowSize, FitCanvas(kWorldLabelReference, windowSize).pixelsPerUnit);
    painter_.PaintStick(stick);
    // After the UI, so a press that opened or moved something shows at once.
    drawList_.Build(engine);
}

}  // namespace engine::frontend
