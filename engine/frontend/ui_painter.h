#pragma once
// Draws the screen UI with Dear ImGui from a UiLayout, and turns clicks into
// the same calls input scripts make: Button::Press, Toggle::SetIsOn,
// Slider::SetValue. Also draws the world-space labels, bars and rings below
// the screen UI, and the stick above it.
#include <glm/glm.hpp>
#include <string>

#include "engine/frontend/sprite_sheet.h"

struct ImDrawList;
struct ImFont;

namespace engine {
class Engine;
class Sprite;
class Text;
}  // namespace engine

namespace engine::frontend {

struct CameraView;
class FloatingStick;
class UiLayout;
struct UiElement;

class UiPainter {
public:
    // Loads the text font (text_font.h) into ImGui's atlas.
    UiPainter();
    // Takes its glyph sizes back from the engine.
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Between ImGui::NewFrame and ImGui::Render.
    void Paint(Engine& engine, const UiLayout& layout, glm::vec2 windowSize);
    void PaintWorldLabels(Engine& engine, const CameraView& camera, glm::vec2 windowSize, float pixelsPerUnit);
    void PaintStick(const FloatingStick& stick);

private:
    void Interact(const UiElement& e);
    void Draw(Engine& engine, const UiElement& e);
    // A text's block with its icon before it, centred on `at`, `scale` window pixels to a unit.
    void DrawText(Engine& engine, ImDrawList& draw, glm::vec2 at, float scale, Text& text, bool plate);
    // A text that reshapes its letters, drawn character by character.
    void DrawReshaped(ImDrawList& draw, glm::vec2 centre, float scale, Text& text);
    // The window font's glyph sizes, which texts are set into their boxes with.
    void InstallMetrics(Engine& engine);
    const Sprite* FindSprite(Engine& engine, const std::string& name);

    ImFont* font_ = nullptr;
    Engine* metricsFor_ = nullptr;
    SpriteSheet sprites_;
};

}  // namespace engine::frontend
