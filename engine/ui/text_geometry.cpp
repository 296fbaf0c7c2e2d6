#include "engine/ui/text_geometry.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;
// The stand-in font: every glyph this wide and this tall, in font sizes.
constexpr float kStandInAdvance = 0.6f;
constexpr float kStandInHeight = 0.7f;
// The baseline sits this far below the line's centre, in font sizes.
constexpr float kBaselineDrop = 0.3f;

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xa0; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3f);
        }
        out.push_back(ok ? c : kReplacement);
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

GlyphBox TextMetrics::Glyph(char32_t codepoint, float fontSize) const
{
    if (measure_) return measure_(codepoint, fontSize);
    return {kStandInAdvance * fontSize, {0.0f, 0.0f}, {kStandInAdvance * fontSize, kStandInHeight * fontSize}};
}

TextGeometry TextMetrics::Layout(std::string_view text, float fontSize) const
{
    TextGeometry geometry;
    const std::u32string codepoints = DecodeUtf8(text);
    std::vector<GlyphBox> boxes;
    float width = 0.0f;
    for (char32_t c : codepoints) {
        boxes.push_back(Glyph(c, fontSize));
        width += boxes.back().advance;
    }
    glm::vec2 pen{-width * 0.5f, -kBaselineDrop * fontSize};
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const GlyphBox& box = boxes[i];
        TextCharacter ch;
        ch.codepoint = codepoints[i];
        ch.visible = !IsBlank(ch.codepoint);
        const glm::vec2 lo = pen + box.min;
        const glm::vec2 hi = pen + box.max;
        ch.vertices = {lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)};
        geometry.characters.push_back(ch);
        pen.x += box.advance;
    }
    return geometry;
}

}  // namespace engine
