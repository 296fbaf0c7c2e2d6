/*
 * Decodes UTF-8 and turns laid-out lines into one quad per code point. Both the line breaking and
 * Layout step through text with DecodeNext and measure with Glyph, so widths and quads agree when
 * size and metrics are the same.
 */
#include "engine/ui/text_geometry.h"

#include "engine/ui/text_layout.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;
// The stand-in font: every glyph this wide and this tall, in font sizes.
constexpr float kStandInAdvance = 0.6f;
constexpr float kStandInHeight = 0.7f;
// The baseline sits this far below the line's centre, in font sizes.
constexpr float kBaselineDrop = 0.3f;

// A no-break space is invisible here too, though the line breaker does not break at it.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0xa0; }

}  // namespace

char32_t DecodeNext(std::string_view text, size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the count of continuation bytes; -1 marks a byte that cannot
    // lead.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) {
        ++at;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits. For bytes C3 A9, extra is 1, the lead gives 3, and
    // (3 << 6) | 0x29 is U+00E9.
    char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
        if ((next & 0xc0) != 0x80) {
            // Skips just the lead, so the byte that broke the sequence is read afresh as a
            // possible lead.
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3f);
    }
    at += static_cast<size_t>(extra) + 1;
    return c;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) out.push_back(DecodeNext(text, i));
    return out;
}

GlyphBox TextMetrics::Glyph(char32_t codepoint, float fontSize) const
{
    if (measure_) return measure_(codepoint, fontSize);
    return {kStandInAdvance * fontSize, {0.0f, 0.0f}, {kStandInAdvance * fontSize, kStandInHeight * fontSize}};
}

TextGeometry TextMetrics::Layout(std::string_view text, const TextBlock& block) const
{
    TextGeometry geometry;
    const float size = block.fontSize;
    const float top = static_cast<float>(block.lines.size()) * size * 0.5f;
    for (size_t l = 0; l < block.lines.size(); ++l) {
        const TextLine& line = block.lines[l];
        // Two lines at size 20 give top 20 and centres 10 and -10; their baselines lie 6 lower, at
        // 4 and -16.
        const float centreY = top - (static_cast<float>(l) + 0.5f) * size;
        glm::vec2 pen{-line.width * 0.5f, centreY - kBaselineDrop * size};
        for (size_t i = line.begin; i < line.end;) {
            TextCharacter ch;
            ch.codepoint = DecodeNext(text, i);
            ch.visible = !IsBlank(ch.codepoint);
            const GlyphBox box = Glyph(ch.codepoint, size);
            const glm::vec2 lo = pen + box.min;
            const glm::vec2 hi = pen + box.max;
            ch.vertices = {lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)};
            geometry.characters.push_back(ch);
            pen.x += box.advance;
        }
    }
    return geometry;
}

}  // namespace engine
