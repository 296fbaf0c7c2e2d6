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

// Where a colour starts in the plain text; it runs to the next span's start.
struct ColourSpan {
    size_t begin = 0;
    std::optional<glm::vec4> color;
};

// Where span s of a plain text `plainSize` bytes long ends.
inline size_t SpanEnd(const std::vector<ColourSpan>& spans, size_t s, size_t plainSize)
{
    return s + 1 < spans.size() ? spans[s + 1].begin : plainSize;
}

// A text with its tags taken out, kept for reuse: parsing another text of no
// greater length or nesting reuses the room of the last one.
class RichText {
public:
    void Parse(std::string_view text);
    const std::string& plain() const { return plain_; }
    // In order, none empty; none at all for an empty text.
    const std::vector<ColourSpan>& spans() const { return spans_; }

private:
    void Append(std::string_view piece);

    std::string plain_;
    std::vector<ColourSpan> spans_;
    std::vector<glm::vec4> open_;
};

// The text cut into runs of one colour each, tags removed. Line breaks stay
// inside the runs.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its colour tags, as a reader sees it.
std::string PlainText(std::string_view text);

// True when the text may hold a tag; a text without one is drawn as it stands.
inline bool HasMarkup(std::string_view text) { return text.find('<') != std::string_view::npos; }

}  // namespace engine
