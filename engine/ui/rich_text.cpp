/*
 * Splits text with colour tags into plain text and spans that each record where a colour begins.
 * Parse scans once, keeping open colours on a stack so that a closing tag brings back the
 * enclosing colour. Append is where plain text and spans grow, which keeps their offsets in step.
 * ParseRichText cuts the result into runs, and PlainText keeps only the characters.
 */
#include "engine/ui/rich_text.h"

namespace engine {

namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr size_t kHexDigits = 6;

std::optional<int> HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The colour of an opening tag at the start of `text`, and the tag's length.
std::optional<std::pair<glm::vec4, size_t>> OpeningTag(std::string_view text)
{
    if (!text.starts_with(kOpenPrefix)) return std::nullopt;
    const size_t end = kOpenPrefix.size() + kHexDigits;
    // The size check comes first, so the reads of text[end] and of the six digits stay in bounds.
    if (text.size() <= end || text[end] != '>') return std::nullopt;
    glm::vec4 colour{1.0f};
    for (int channel = 0; channel < 3; ++channel) {
        const size_t at = kOpenPrefix.size() + static_cast<size_t>(channel) * 2;
        const auto high = HexValue(text[at]);
        const auto low = HexValue(text[at + 1]);
        if (!high || !low) return std::nullopt;
        // Two hex digits make one channel: ff8000 gives 255, 128 and 0, so about (1, 0.5, 0), with
        // alpha left at 1.
        colour[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return std::pair{colour, end + 1};
}

}  // namespace

void RichText::Parse(std::string_view text)
{
    plain_.clear();
    spans_.clear();
    open_.clear();
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (const auto tag = OpeningTag(rest)) {
            open_.push_back(tag->first);
            i += tag->second;
        } else if (rest.starts_with(kClose) && !open_.empty()) {
            open_.pop_back();
            i += kClose.size();
        } else {
            // Searching from i + 1 steps over a '<' that began no tag, so the loop moves on. "a<b"
            // is appended as "a" and "<b" and comes out whole.
            const size_t next = text.find('<', i + 1);
            const size_t stop = next == std::string_view::npos ? text.size() : next;
            Append(text.substr(i, stop - i));
            i = stop;
        }
    }
}

void RichText::Append(std::string_view piece)
{
    if (piece.empty()) return;
    const std::optional<glm::vec4> colour = open_.empty() ? std::nullopt : std::optional(open_.back());
    // A span starts only where the colour changes, so neighbouring pieces of one colour share it.
    // It must be pushed before the text is added, while plain_.size() is still the piece's start.
    if (spans_.empty() || spans_.back().color != colour) spans_.push_back({plain_.size(), colour});
    plain_ += piece;
}

// "ab<color=#ff0000>cd</color>e" has spans beginning at 0, 2 and 4, which become the runs "ab",
// "cd" in red and "e". Text with no visible characters gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text)
{
    RichText rich;
    rich.Parse(text);
    std::vector<TextRun> runs;
    const auto& spans = rich.spans();
    for (size_t s = 0; s < spans.size(); ++s) {
        const size_t end = SpanEnd(spans, s, rich.plain().size());
        runs.push_back({rich.plain().substr(spans[s].begin, end - spans[s].begin), spans[s].color});
    }
    return runs;
}

std::string PlainText(std::string_view text)
{
    RichText rich;
    rich.Parse(text);
    return rich.plain();
}

}  // namespace engine
