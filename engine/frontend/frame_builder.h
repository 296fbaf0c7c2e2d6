#pragma once
// Everything a frame shows, built without graphics: the scene's draw list,
// the view, the UI layout and ImGui's draw data (widget clicks reach the UI
// model here). Needs an ImGui context, not a window.
#include <glm/glm.hpp>

#include "engine/frontend/camera_view.h"
#include "engine/frontend/draw_list.h"
#include "engine/frontend/ui_layout.h"
#include "engine/frontend/ui_painter.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

class FloatingStick;

class FrameBuilder {
public:
    // Between ImGui::NewFrame and ImGui::Render.
    void Build(Engine& engine, glm::vec2 windowSize, const FloatingStick& stick);

    const DrawList& drawList() const { return drawList_; }
    const CameraView& camera() const { return camera_; }
    const UiLayout& layout() const { return layout_; }

private:
    UiPainter painter_;
    DrawList drawList_;
    UiLayout layout_;
    CameraView camera_;
};

}  // namespace engine::frontend
