#pragma once
// Draws the screen UI with Dear ImGui from a UiLayout, and turns clicks into
// the same calls input scripts make: Button::Press, Toggle::SetIsOn,
// Slider::SetValue. Also draws the world-space labels and the stick.
#include <glm/glm.hpp>

struct ImFont;

namespace engine {
class Engine;
}

namespace engine::frontend {

struct CameraView;
class FloatingStick;
class UiLayout;
struct UiElement;

class UiPainter {
public:
    // Loads a system font when one is there; ImGui's own otherwise.
    UiPainter();

    // Between ImGui::NewFrame and ImGui::Render.
    void Paint(const UiLayout& layout, glm::vec2 windowSize);
    void PaintWorldLabels(const Engine& engine, const CameraView& camera, glm::vec2 windowSize, float pixelsPerUnit);
    void PaintStick(const FloatingStick& stick);

private:
    void Interact(const UiElement& e);
    void Draw(const UiElement& e);

    ImFont* font_ = nullptr;
};

}  // namespace engine::frontend
