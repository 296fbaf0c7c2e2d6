#pragma once
// A text set into its box: broken into lines at word boundaries (blanks, and
// after a hyphen inside a word) and at line breaks, and set smaller, down to
// a floor size, while it does not fit. Measured with the installed glyph
// metrics, so the window and a headless run set a text alike.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics;

// Bytes [begin, end) of the text, blanks at the break left out.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

struct TextBox {
    // The room the text has; an axis of zero or less has no bound.
    glm::vec2 size{0.0f};
    float fontSize = 32.0f;
    // The smallest size it may be set in.
    float minFontSize = 32.0f;
    // A square picture before the lines, as tall as this many font sizes, and the gap after it.
    float iconEms = 0.0f;
    float iconGapEms = 0.0f;
};

struct TextBlock {
    float fontSize = 0.0f;
    float iconSide = 0.0f;
    // From the block's left edge to where its lines start.
    float lead = 0.0f;
    std::vector<TextLine> lines;
    // False when even the floor size leaves it wider or taller than its box.
    bool fits = true;

    float widestLine() const;
    glm::vec2 extent() const;
};

// Sets `text` (without colour tags) into `box`, reusing the block's room.
void LayOutText(const TextMetrics& metrics, std::string_view text, const TextBox& box, TextBlock& block);

}  // namespace engine
