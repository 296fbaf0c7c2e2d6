/*
 * Draws the UI through Dear ImGui on three layers: world labels on the background list, screen
 * elements in a borderless full-window overlay, and the touch stick on the foreground list. Paint
 * takes a finished UiLayout, first lets the pointer act on its elements and then draws them, so a
 * toggle flipped this frame can already show its new state. The layers share one font and one
 * sprite lookup. Each entry point needs an ImGui frame in progress, and both painters of text
 * install the font's measurements in the engine before laying text out.
 */
#include "engine/frontend/ui_painter.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <glm/gtc/constants.hpp>
#include <imgui.h>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/frontend/camera_view.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/text_font.h"
#include "engine/frontend/ui_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::frontend {

namespace {

constexpr ImU32 kButtonColor = IM_COL32(60, 130, 220, 255);
constexpr ImU32 kTrackColor = IM_COL32(30, 30, 40, 200);
constexpr ImU32 kFillColor = IM_COL32(90, 210, 90, 255);
constexpr ImU32 kToggleOffColor = IM_COL32(120, 120, 130, 255);
constexpr ImU32 kKnobColor = IM_COL32(250, 250, 250, 255);
constexpr ImU32 kLabelPlateColor = IM_COL32(25, 30, 40, 255);
constexpr ImU32 kRingTrackColor = IM_COL32(30, 30, 40, 150);
constexpr ImU32 kRingFillColor = IM_COL32(255, 255, 255, 255);
// Stands in for the size of a world widget without a RectTransform; it is scaled like a real
// sizeDelta.
constexpr glm::vec2 kWorldWidgetSize{160.0f, 22.0f};
constexpr float kVisibleScale = 1e-3f;
constexpr int kRingSegments = 48;
// NoBringToFrontOnFocus matters because the overlay covers the whole window: a click on it would
// otherwise raise it above other ImGui windows.
constexpr ImGuiWindowFlags kOverlayFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 Im(glm::vec2 v) { return {v.x, v.y}; }
ImU32 Colour(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32({c.x, c.y, c.z, c.w}); }

// The width limit of FLT_MAX and the wrap width of 0 keep the text from being cut or wrapped.
glm::vec2 TextExtent(float size, std::string_view text)
{
    const ImVec2 e = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return {e.x, e.y};
}

// Text with its top-left corner at `at`.
void TextAt(ImDrawList& draw, glm::vec2 at, float size, ImU32 colour, std::string_view text)
{
    draw.AddText(ImGui::GetFont(), size, Im(at), colour, text.data(), text.data() + text.size());
}

// One line of a text, its left end at `at`: each colour span of it in its
// own colour (keeping the text's alpha). A text without tags is one piece.
void LineAt(ImDrawList& draw, glm::vec2 at, float size, const glm::vec4& base, const Text& text, const TextLine& line)
{
    const std::string_view plain = text.plain();
    const std::vector<ColourSpan>& spans = text.colourSpans();
    if (spans.empty()) {
        TextAt(draw, at, size, Colour(base), plain.substr(line.begin, line.end - line.begin));
        return;
    }
    // Spans cover the whole text, not one line, so each is cut to the line. For a line from 10 to
    // 20 and spans ending at 4, 13 and 30, the first is skipped, the second draws 10 to 13 and the
    // third 13 to 20.
    size_t from = line.begin;
    for (size_t s = 0; s < spans.size() && from < line.end; ++s) {
        const size_t spanEnd = SpanEnd(spans, s, plain.size());
        if (spanEnd <= from) continue;
        const size_t to = std::min(spanEnd, line.end);
        const std::string_view piece = plain.substr(from, to - from);
        const glm::vec4 shade = spans[s].color ? glm::vec4(glm::vec3(*spans[s].color), base.w) : base;
        TextAt(draw, at, size, Colour(shade), piece);
        // The next piece starts where this one ends, measured in the same font and size.
        at.x += TextExtent(size, piece).x;
        from = to;
    }
}

void Bar(ImDrawList& draw, glm::vec2 min, glm::vec2 max, float fraction, ImU32 fill)
{
    const float rounding = (max.y - min.y) * 0.5f;
    draw.AddRectFilled(Im(min), Im(max), kTrackColor, rounding);
    // Nothing is drawn at zero or below, while a fraction above 1 stops at the track's end.
    if (fraction > 0.0f)
        draw.AddRectFilled(Im(min), {min.x + (max.x - min.x) * std::clamp(fraction, 0.0f, 1.0f), max.y}, fill,
                           rounding);
}

// At the right end of its rectangle, leaving the left for a label.
void Switch(ImDrawList& draw, glm::vec2 min, glm::vec2 max, bool on)
{
    // Twice as wide as high and never wider than the rectangle. In one 200 wide and 40 high, h is
    // 40, so the switch takes the rightmost 80 by 40, and its knob sits 20 to either side of the
    // centre.
    const float h = std::min(max.y - min.y, (max.x - min.x) * 0.5f);
    const glm::vec2 centre{max.x - h, (min.y + max.y) * 0.5f};
    const glm::vec2 half(h, h * 0.5f);
    draw.AddRectFilled(Im(centre - half), Im(centre + half), on ? kFillColor : kToggleOffColor, h * 0.5f);
    const float knobX = on ? centre.x + half.x - half.y : centre.x - half.x + half.y;
    draw.AddCircleFilled({knobX, centre.y}, half.y * 0.8f, kKnobColor);
}

// A picture in its rectangle: the plate in `colour`, the glyph over it.
void SpriteIn(ImDrawList& draw, glm::vec2 min, glm::vec2 max, const Sprite& sprite, ImU32 colour, float rounding)
{
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 size = max - min;
    switch (sprite.plate) {
    case SpritePlate::Rounded: draw.AddRectFilled(Im(min), Im(max), colour, rounding); break;
    case SpritePlate::Circle: draw.AddCircleFilled(Im(centre), std::min(size.x, size.y) * 0.5f, colour, 32); break;
    case SpritePlate::None: break;
    }
    if (sprite.glyph.empty()) return;
    // Sized by the shorter side, so the glyph keeps its proportions in a rectangle that is not
    // square.
    const float glyphSize = std::min(size.x, size.y) * sprite.glyphScale;
    const glm::vec2 extent = TextExtent(glyphSize, sprite.glyph);
    // Without a plate the glyph is all there is to tint, so it takes the caller's colour; over a
    // plate it keeps the sprite's own.
    const ImU32 glyphColour = sprite.plate == SpritePlate::None ? colour : Colour(sprite.glyphColor);
    TextAt(draw, centre - extent * 0.5f, glyphSize, glyphColour, sprite.glyph);
}

// A ring lying on the ground around `centre`, filled clockwise from the far side.
void Ring(ImDrawList& draw, const CameraView& camera, glm::vec2 windowSize, glm::vec3 centre, float radius,
          float fraction, float thickness)
{
    // One point more than there are segments: the last repeats the first, so a full fill can close
    // without a special case.
    std::array<ImVec2, kRingSegments + 1> points;
    for (int i = 0; i <= kRingSegments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kRingSegments;
        glm::vec2 at;
        // One point that cannot be projected drops the whole ring, as a partial outline would join
        // the wrong points.
        if (!camera.Project(centre + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * radius, windowSize, at)) return;
        points[static_cast<size_t>(i)] = Im(at);
    }
    // The repeated last point is left out here because the Closed flag joins the ends.
    draw.AddPolyline(points.data(), kRingSegments, kRingTrackColor, ImDrawFlags_Closed, thickness);
    // The fill moves in whole segments: a fraction of 0.25 gives 12 of 48, drawn through 13
    // points.
    const int filled = static_cast<int>(std::round(std::clamp(fraction, 0.0f, 1.0f) * kRingSegments));
    if (filled > 0) draw.AddPolyline(points.data(), filled + 1, kRingFillColor, ImDrawFlags_None, thickness);
}

}  // namespace

// The ImGui context must already exist, and its font atlas be built only after this.
UiPainter::UiPainter() : font_(AddTextFont(*ImGui::GetIO().Fonts)) {}

UiPainter::~UiPainter()
{
    // The installed measure refers to the font, so it is taken back before the painter goes. The
    // engine must still be alive at this point.
    if (metricsFor_) metricsFor_->Get<TextMetrics>().SetMeasure(nullptr);
}

const Sprite* UiPainter::FindSprite(Engine& engine, const std::string& name)
{
    return sprites_.Find(engine.Get<Content>(), name);
}

void UiPainter::Paint(Engine& engine, const UiLayout& layout, glm::vec2 windowSize)
{
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(Im(windowSize));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::Begin("##screen-ui", nullptr, kOverlayFlags);
    // Pushed before anything is measured, because TextExtent and TextAt use ImGui's current font.
    // PopFont, End and PopStyleVar below undo the setup in reverse order.
    ImGui::PushFont(font_);
    InstallMetrics(engine);
    // The topmost widget must claim the pointer first, and ImGui gives it to
    // the first item submitted: interact back to front, then draw front to back.
    const auto& elements = layout.elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) Interact(*it);
    for (const UiElement& e : elements) Draw(engine, e);
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleVar();
}

void UiPainter::Interact(const UiElement& e)
{
    // A live picture without a widget still gets a hit area further down. It does nothing when
    // clicked but keeps the press from what lies beneath it.
    if (!e.blocksPointer || e.behindPanel) return;
    // ImGui does not accept an item of zero size, and the slider below divides by the width.
    const glm::vec2 size = glm::max(e.size(), glm::vec2(1.0f));
    // All hit areas have the same label, so the object's address tells them apart and lets ImGui
    // follow a press from frame to frame.
    ImGui::PushID(e.object);
    ImGui::SetCursorScreenPos(Im(e.min));
    const bool clicked = ImGui::InvisibleButton("##hit", Im(size));
    // Activated is true only in the frame the press begins, active for as long as it is held;
    // clicked comes on release over the item.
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
        // The position is clamped because a drag stays active when the pointer leaves the slider.
        // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25, which on a
        // range of 0 to 8 sets 2.
        const float t = std::clamp((ImGui::GetIO().MousePos.x - e.min.x) / size.x, 0.0f, 1.0f);
        slider->SetValue(slider->minValue() + t * (slider->maxValue() - slider->minValue()));
    }
}

void UiPainter::Draw(Engine& engine, const UiElement& e)
{
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const Object& o = *e.object;
    const auto* image = o.GetComponent<Image>();
    const float rounding = 14.0f * e.scale;
    if (image && image->isLive() && !image->worldSpace) {
        // The fill shortens the rectangle from the right: at 0.25 an image 200 wide is drawn 50
        // wide. A sprite is fitted into the shortened rectangle, not cropped by it.
        const glm::vec2 max{e.min.x + e.size().x * std::clamp(image->fillAmount, 0.0f, 1.0f), e.max.y};
        if (const Sprite* sprite = FindSprite(engine, image->sprite))
            SpriteIn(draw, e.min, max, *sprite, Colour(image->color), rounding);
        else
            draw.AddRectFilled(Im(e.min), Im(max), Colour(image->color), rounding);
    } else if (const auto* button = o.GetComponent<Button>(); button && button->isLive()) {
        // Reached only when the object has no live screen image; with one, the image is the
        // button's look.
        draw.AddRectFilled(Im(e.min), Im(e.max), kButtonColor, rounding);
    }
    if (const auto* toggle = o.GetComponent<Toggle>(); toggle && toggle->isLive()) Switch(draw, e.min, e.max, toggle->isOn());
    if (const auto* slider = o.GetComponent<Slider>(); slider && slider->isLive() && !slider->worldSpace)
        Bar(draw, e.min, e.max, slider->normalizedValue(), kFillColor);
    // Text comes last so that it lies over the image, switch or bar of the same object.
    if (auto* text = o.GetComponent<Text>(); text && text->isLive() && !text->worldSpace) {
        if (text->reshapesLetters()) DrawReshaped(draw, (e.min + e.max) * 0.5f, e.scale, *text);
        else DrawText(engine, draw, (e.min + e.max) * 0.5f, e.scale, *text, false);
    }
}

// Draws the icon and the lines centred on `at`. The block is measured in unscaled units, so each
// of its lengths is multiplied by the scale here.
void UiPainter::DrawText(Engine& engine, ImDrawList& draw, glm::vec2 at, float scale, Text& text, bool plate)
{
    const Sprite* icon = FindSprite(engine, text.icon);
    const TextBlock& block = text.Block();
    const float size = block.fontSize * scale;
    // An icon can stand without text, but below one pixel in height nothing is drawn.
    if ((text.text().empty() && !icon) || size < 1.0f) return;
    const glm::vec2 extent = block.extent() * scale;
    const glm::vec2 min = at - extent * 0.5f;
    if (plate) {
        const glm::vec2 pad(size * 0.35f, size * 0.15f);
        // The padding grows the plate only; the text stays where it would be without one.
        draw.AddRectFilled(Im(min - pad), Im(min + extent + pad), kLabelPlateColor, size * 0.4f);
    }
    if (icon) {
        const float side = block.iconSide * scale;
        const glm::vec2 iconMin{min.x, at.y - side * 0.5f};
        SpriteIn(draw, iconMin, iconMin + glm::vec2(side), *icon, Colour(icon->color), 0.0f);
    }
    const float widest = block.widestLine() * scale;
    // Lines are one font size apart and centred as a group: three lines of 20 pixels start 30
    // above the middle.
    float top = at.y - static_cast<float>(block.lines.size()) * size * 0.5f;
    for (const TextLine& line : block.lines) {
        // Each line is centred within the widest, after the lead. At scale 1, with min.x 100, a
        // lead of 30, a widest line of 80 and this one 50, it starts at 145.
        const float left = min.x + block.lead * scale + (widest - line.width * scale) * 0.5f;
        LineAt(draw, {left, top}, size, text.color, text, line);
        top += size;
    }
}

void UiPainter::InstallMetrics(Engine& engine)
{
    // Runs in every paint, but the measure is set only when the engine differs from the last one.
    if (metricsFor_ == &engine) return;
    metricsFor_ = &engine;
    engine.Get<TextMetrics>().SetMeasure(GlyphMeasure(*font_));
}

// Draws each letter as its own textured quad, so that moved or bent vertices show. The text's
// single colour applies to all of them, without colour spans.
void UiPainter::DrawReshaped(ImDrawList& draw, glm::vec2 centre, float scale, Text& text)
{
    // The geometry is brought up to date before it is read below.
    text.RebuildIfChanged(TextRebuildPhase::PreRender);
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    const ImU32 colour = Colour(text.color);
    // Text vertices are relative to the centre with y up; the window's y points down.
    const auto at = [&](glm::vec2 v) { return Im(centre + glm::vec2(v.x, -v.y) * scale); };
    for (const TextCharacter& ch : text.geometry().characters) {
        const ImFontGlyph* g = ch.visible ? font_->FindGlyph(static_cast<ImWchar>(ch.codepoint)) : nullptr;
        if (!g) continue;
        const auto& v = ch.vertices;
        // The vertices start at the bottom left and run clockwise, so beginning with v[1] matches
        // the texture corners listed from the top left.
        draw.AddImageQuad(atlas, at(v[1]), at(v[2]), at(v[3]), at(v[0]), {g->U0, g->V0}, {g->U1, g->V0},
                          {g->U1, g->V1}, {g->U0, g->V1}, colour);
    }
}

void UiPainter::PaintWorldLabels(Engine& engine, const CameraView& camera, glm::vec2 windowSize, float pixelsPerUnit)
{
    // The background list lies behind ImGui's windows, so the screen UI covers the labels.
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    ImGui::PushFont(font_);
    InstallMetrics(engine);
    for (Component* c : engine.components()) {
        if (!c->isLive()) continue;
        auto* text = dynamic_cast<Text*>(c);
        const auto* slider = dynamic_cast<const Slider*>(c);
        const auto* image = dynamic_cast<const Image*>(c);
        const bool world = (text && text->worldSpace) || (slider && slider->worldSpace) || (image && image->worldSpace);
        glm::vec2 at;
        if (!world || !camera.Project(c->transform().position(), windowSize, at)) continue;
        // Popups grow from a zero scale.
        const float objectScale = std::abs(c->transform().lossyScale().y);
        const float scale = objectScale * pixelsPerUnit;
        // Leaves out labels that are still, or again, at practically no size.
        if (scale < kVisibleScale) continue;
        const auto* rect = c->GetComponent<RectTransform>();
        // A widget without a RectTransform, at object scale 0.5 and 2 pixels per unit, has a scale
        // of 1 and a half size of 80 by 11.
        const glm::vec2 half = (rect ? rect->sizeDelta : kWorldWidgetSize) * scale * 0.5f;
        if (text) DrawText(engine, draw, at, scale, *text, true);
        // The radius takes the object's scale alone because the ring is laid out in world units
        // and the camera's projection brings it to pixels. Its thickness is already in pixels and
        // so takes the full scale.
        if (slider && slider->ring > 0.0f)
            Ring(draw, camera, windowSize, c->transform().position(), slider->ring * objectScale,
                 slider->normalizedValue(), 8.0f * scale);
        else if (slider)
            Bar(draw, at - half, at + half, slider->normalizedValue(), kFillColor);
        // A world image is drawn as a bar filled to its fill amount; its sprite is not used here.
        if (image) Bar(draw, at - half, at + half, image->fillAmount, Colour(image->color));
    }
    ImGui::PopFont();
}

void UiPainter::PaintStick(const FloatingStick& stick)
{
    if (!stick.held()) return;
    // The foreground list puts the stick above the windows and the world labels.
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    draw.AddCircleFilled(Im(stick.origin()), stick.radius(), IM_COL32(0, 0, 0, 60), 48);
    draw.AddCircle(Im(stick.origin()), stick.radius(), IM_COL32(255, 255, 255, 140), 48, 3.0f);
    draw.AddCircleFilled(Im(stick.knob()), stick.radius() * 0.45f, IM_COL32(255, 255, 255, 200), 32);
}

}  // namespace engine::frontend
