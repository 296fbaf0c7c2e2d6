#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text_geometry.h"

namespace engine {

namespace {

// Each try at a box that is too small sets the text this much smaller.
constexpr float kShrinkStep = 2.0f;
// Rounding in the sums of advances must not break a line that fits.
constexpr float kTolerance = 0.01f;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

float Bound(float axis) { return axis > 0.0f ? axis : std::numeric_limits<float>::infinity(); }

// The end of the word piece starting at `at` (a piece may end just after a
// hyphen that follows a letter), and its width.
size_t PieceEnd(const TextMetrics& metrics, std::string_view text, size_t at, float size, float& width)
{
    width = 0.0f;
    size_t i = at;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != '\n') {
        const bool hyphen = text[i] == '-' && i > at;
        width += metrics.Glyph(DecodeNext(text, i), size).advance;
        if (hyphen) break;
    }
    return i;
}

// Breaks `text` into lines no wider than `maxWidth` where a word boundary allows.
void BreakLines(const TextMetrics& metrics, std::string_view text, float size, float maxWidth,
                std::vector<TextLine>& lines)
{
    lines.clear();
    if (text.empty()) return;
    TextLine line;
    bool lineHasWord = false;
    float blanks = 0.0f;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            lines.push_back(line);
            ++i;
            line = {i, i, 0.0f};
            lineHasWord = false;
            blanks = 0.0f;
        } else if (IsBlank(text[i])) {
            blanks += metrics.Glyph(static_cast<unsigned char>(text[i++]), size).advance;
        } else {
            float width = 0.0f;
            const size_t start = i;
            i = PieceEnd(metrics, text, start, size, width);
            if (lineHasWord && line.width + blanks + width > maxWidth + kTolerance) {
                lines.push_back(line);
                line = {start, i, width};
            } else if (!lineHasWord) {
                line = {start, i, width};
            } else {
                line.end = i;
                line.width += blanks + width;
            }
            lineHasWord = true;
            blanks = 0.0f;
        }
    }
    lines.push_back(line);
}

}  // namespace

float TextBlock::widestLine() const
{
    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

glm::vec2 TextBlock::extent() const
{
    return {lead + widestLine(), std::max(static_cast<float>(lines.size()) * fontSize, iconSide)};
}

void LayOutText(const TextMetrics& metrics, std::string_view text, const TextBox& box, TextBlock& block)
{
    const glm::vec2 room{Bound(box.size.x), Bound(box.size.y)};
    const float floor = std::min(box.fontSize, box.minFontSize);
    for (float size = box.fontSize;; size = std::max(floor, size - kShrinkStep)) {
        block.fontSize = size;
        block.iconSide = box.iconEms * size;
        block.lead = block.iconSide + (text.empty() ? 0.0f : box.iconGapEms * size);
        BreakLines(metrics, text, size, room.x - block.lead, block.lines);
        const glm::vec2 extent = block.extent();
        block.fits = extent.x <= room.x + kTolerance && extent.y <= room.y + kTolerance;
        if (block.fits || size <= floor) return;
    }
}

}  // namespace engine
