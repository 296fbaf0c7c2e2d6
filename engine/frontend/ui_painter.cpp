#include "engine/frontend/ui_painter.h"

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <imgui.h>

#include "engine/core/engine.h"
#include "engine/frontend/camera_view.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/ui_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::frontend {

namespace {

constexpr float kFontBakeSize = 48.0f;
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr ImU32 kButtonColor = IM_COL32(60, 130, 220, 235);
constexpr ImU32 kTrackColor = IM_COL32(30, 30, 40, 200);
constexpr ImU32 kFillColor = IM_COL32(90, 210, 90, 255);
constexpr ImU32 kToggleOffColor = IM_COL32(120, 120, 130, 255);
constexpr ImU32 kKnobColor = IM_COL32(250, 250, 250, 255);
constexpr ImU32 kSpriteNameColor = IM_COL32(0, 0, 0, 110);
constexpr ImU32 kNameLabelColor = IM_COL32(40, 40, 50, 255);
constexpr float kNameLabelSize = 40.0f;
constexpr glm::vec2 kWorldWidgetSize{160.0f, 22.0f};
constexpr float kVisibleScale = 1e-3f;
constexpr ImGuiWindowFlags kOverlayFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 Im(glm::vec2 v) { return {v.x, v.y}; }
ImU32 Colour(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32({c.x, c.y, c.z, c.w}); }

// Text centred on a point, or with align 0 starting at it.
void Label(ImDrawList& draw, glm::vec2 at, float size, ImU32 colour, const std::string& text, float align = 0.5f)
{
    if (text.empty() || size < 1.0f) return;
    ImFont* font = ImGui::GetFont();
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
    draw.AddText(font, size, {at.x - extent.x * align, at.y - extent.y * 0.5f}, colour, begin, end);
}

void Bar(ImDrawList& draw, glm::vec2 min, glm::vec2 max, float fraction, ImU32 fill)
{
    const float rounding = (max.y - min.y) * 0.5f;
    draw.AddRectFilled(Im(min), Im(max), kTrackColor, rounding);
    if (fraction > 0.0f)
        draw.AddRectFilled(Im(min), {min.x + (max.x - min.x) * std::clamp(fraction, 0.0f, 1.0f), max.y}, fill,
                           rounding);
}

// At the right end of its rectangle, leaving the left for a label.
void Switch(ImDrawList& draw, glm::vec2 min, glm::vec2 max, bool on)
{
    const float h = std::min(max.y - min.y, (max.x - min.x) * 0.5f);
    const glm::vec2 centre{max.x - h, (min.y + max.y) * 0.5f};
    const glm::vec2 half(h, h * 0.5f);
    draw.AddRectFilled(Im(centre - half), Im(centre + half), on ? kFillColor : kToggleOffColor, h * 0.5f);
    const float knobX = on ? centre.x + half.x - half.y : centre.x - half.x + half.y;
    draw.AddCircleFilled({knobX, centre.y}, half.y * 0.8f, kKnobColor);
}

// Switches and sliders the content gives no text are labelled with their object's name.
void NameLabel(ImDrawList& draw, const UiElement& e, glm::vec2 leftCentre)
{
    Label(draw, leftCentre, kNameLabelSize * e.scale, kNameLabelColor, e.object->name(), 0.0f);
}

}  // namespace

UiPainter::UiPainter()
{
    ImGuiIO& io = ImGui::GetIO();
    std::error_code ec;
    for (const char* file : kFontFiles) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        font_ = io.Fonts->AddFontFromFileTTF(file, kFontBakeSize);
        if (font_) break;
    }
    if (!font_) font_ = io.Fonts->AddFontDefault();
}

void UiPainter::Paint(const UiLayout& layout, glm::vec2 windowSize)
{
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(Im(windowSize));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::Begin("##screen-ui", nullptr, kOverlayFlags);
    ImGui::PushFont(font_);
    // The topmost widget must claim the pointer first, and ImGui gives it to
    // the first item submitted: interact back to front, then draw front to back.
    const auto& elements = layout.elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) Interact(*it);
    for (const UiElement& e : elements) Draw(e);
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleVar();
}

void UiPainter::Interact(const UiElement& e)
{
    if (!e.blocksPointer) return;
    const glm::vec2 size = glm::max(e.size(), glm::vec2(1.0f));
    ImGui::PushID(e.object);
    ImGui::SetCursorScreenPos(Im(e.min));
    const bool clicked = ImGui::InvisibleButton("##hit", Im(size));
    const bool pressedDown = ImGui::IsItemActivated();
    const bool dragging = ImGui::IsItemActive();
    ImGui::PopID();
    if (auto* button = e.object->GetComponent<Button>(); button && button->isLive()) {
        if (pressedDown) button->PointerDown();
        if (clicked) button->Press();
    }
    if (auto* toggle = e.object->GetComponent<Toggle>(); toggle && toggle->isLive() && toggle->interactable && clicked)
        toggle->SetIsOn(!toggle->isOn());
    if (auto* slider = e.object->GetComponent<Slider>(); slider && slider->isLive() && slider->interactable && dragging) {
        const float t = std::clamp((ImGui::GetIO().MousePos.x - e.min.x) / size.x, 0.0f, 1.0f);
        slider->SetValue(slider->minValue() + t * (slider->maxValue() - slider->minValue()));
    }
}

void UiPainter::Draw(const UiElement& e)
{
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const Object& o = *e.object;
    const auto* image = o.GetComponent<Image>();
    const auto* text = o.GetComponent<Text>();
    if (image && image->isLive() && !image->worldSpace) {
        const glm::vec2 max{e.min.x + e.size().x * std::clamp(image->fillAmount, 0.0f, 1.0f), e.max.y};
        draw.AddRectFilled(Im(e.min), Im(max), Colour(image->color), 6.0f * e.scale);
        if (!text) Label(draw, (e.min + e.max) * 0.5f, 18.0f * e.scale, kSpriteNameColor, image->sprite);
    } else if (const auto* button = o.GetComponent<Button>(); button && button->isLive()) {
        draw.AddRectFilled(Im(e.min), Im(e.max), kButtonColor, 10.0f * e.scale);
    }
    const bool named = text && text->isLive() && !text->worldSpace;
    if (const auto* toggle = o.GetComponent<Toggle>(); toggle && toggle->isLive()) {
        Switch(draw, e.min, e.max, toggle->isOn());
        if (!named) NameLabel(draw, e, {e.min.x, (e.min.y + e.max.y) * 0.5f});
    }
    if (const auto* slider = o.GetComponent<Slider>(); slider && slider->isLive() && !slider->worldSpace) {
        Bar(draw, e.min, e.max, slider->normalizedValue(), kFillColor);
        if (!named && slider->interactable) NameLabel(draw, e, {e.min.x, e.min.y - kNameLabelSize * 0.6f * e.scale});
    }
    if (named) Label(draw, (e.min + e.max) * 0.5f, text->fontSize * e.scale, Colour(text->color), text->text());
}

void UiPainter::PaintWorldLabels(const Engine& engine, const CameraView& camera, glm::vec2 windowSize, float pixelsPerUnit)
{
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    ImGui::PushFont(font_);
    for (Component* c : engine.components()) {
        if (!c->isLive()) continue;
        const auto* text = dynamic_cast<const Text*>(c);
        const auto* slider = dynamic_cast<const Slider*>(c);
        const auto* image = dynamic_cast<const Image*>(c);
        const bool world = (text && text->worldSpace) || (slider && slider->worldSpace) || (image && image->worldSpace);
        glm::vec2 at;
        if (!world || !camera.Project(c->transform().position(), windowSize, at)) continue;
        // Popups grow from a zero scale.
        const float scale = std::abs(c->transform().lossyScale().y) * pixelsPerUnit;
        if (scale < kVisibleScale) continue;
        const auto* rect = c->GetComponent<RectTransform>();
        const glm::vec2 half = (rect ? rect->sizeDelta : kWorldWidgetSize) * scale * 0.5f;
        if (text) Label(draw, at, text->fontSize * scale, Colour(text->color), text->text());
        if (slider) Bar(draw, at - half, at + half, slider->normalizedValue(), kFillColor);
        if (image) Bar(draw, at - half, at + half, image->fillAmount, Colour(image->color));
    }
    ImGui::PopFont();
}

void UiPainter::PaintStick(const FloatingStick& stick)
{
    if (!stick.held()) return;
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    draw.AddCircleFilled(Im(stick.origin()), stick.radius(), IM_COL32(0, 0, 0, 60), 48);
    draw.AddCircle(Im(stick.origin()), stick.radius(), IM_COL32(255, 255, 255, 140), 48, 3.0f);
    draw.AddCircleFilled(Im(stick.knob()), stick.radius() * 0.45f, IM_COL32(255, 255, 255, 200), 32);
}

}  // namespace engine::frontend
