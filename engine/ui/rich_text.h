#pragma once
// Colour markup inside UI texts: <color=#RRGGBB>...</color>, nestable. A tag
// that is not well formed, or a closing tag with nothing open, is plain text.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    // The colour of the innermost open tag; none outside every tag.
    std::optional<glm::vec4> color;
};

// The text cut into runs of one colour each, tags removed. Line breaks stay
// inside the runs.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its colour tags, as a reader sees it.
std::string PlainText(std::string_view text);

}  // namespace engine
