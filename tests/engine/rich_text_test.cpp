// Colour tags in UI texts: runs of one colour each, and the plain text a
// reader sees, for well-formed and broken markup.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace {

using engine::ParseRichText;
using engine::PlainText;

struct MarkupCase {
    const char* name;
    const char* text;
    const char* plain;
    // Each run's text and colour as "#RRGGBB" ("" for the text's own colour).
    std::vector<std::pair<std::string, std::string>> runs;
};

// Turns a run's colour back into the notation used by the cases, ignoring alpha. Channels are
// expected in 0 to 1; no colour becomes an empty string.
std::string Hex(const std::optional<glm::vec4>& colour)
{
    if (!colour) return "";
    // Room for the hash sign, six digits and the terminating zero.
    char text[8];
    // The cast truncates, so adding 0.5 rounds to the nearest byte: a channel that comes back as
    // 16.999 still prints as 11, not 10.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(colour->x * 255.0f + 0.5f),
                  static_cast<int>(colour->y * 255.0f + 0.5f), static_cast<int>(colour->z * 255.0f + 0.5f));
    return text;
}

class RichText : public testing::TestWithParam<MarkupCase> {};

// Comparing whole run lists also catches text split or merged wrongly, which the plain text alone
// would hide.
TEST_P(RichText, SplitsIntoColouredRuns)
{
    std::vector<std::pair<std::string, std::string>> runs;
    for (const engine::TextRun& run : ParseRichText(GetParam().text)) runs.emplace_back(run.text, Hex(run.color));
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(PlainText(GetParam().text), GetParam().plain);
}

// A closing tag returns to the enclosing colour, as the nested case shows. A tag that fails to
// parse stays in both outputs as text and opens nothing, so the closing tag after the bad hex is
// literal too.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichText,
    testing::Values(
        MarkupCase{"Plain", "Free money", "Free money", {{"Free money", ""}}},
        MarkupCase{"Empty", "", "", {}},
        MarkupCase{"OneTag", "a<color=#00FF00>$100</color>b", "a$100b", {{"a", ""}, {"$100", "#00FF00"}, {"b", ""}}},
        MarkupCase{"LowerCaseHex", "<color=#ffff00>Next</color>", "Next", {{"Next", "#FFFF00"}}},
        MarkupCase{"Nested", "<color=#FF0000>r<color=#0000FF>b</color>r</color>", "rbr",
                   {{"r", "#FF0000"}, {"b", "#0000FF"}, {"r", "#FF0000"}}},
        MarkupCase{"LineBreakInsideARun", "<color=#00FF00>$1\n$2</color>", "$1\n$2", {{"$1\n$2", "#00FF00"}}},
        MarkupCase{"UnclosedRunsToTheEnd", "<color=#112233>tail", "tail", {{"tail", "#112233"}}},
        MarkupCase{"CloseWithNothingOpenIsText", "a</color>b", "a</color>b", {{"a</color>b", ""}}},
        MarkupCase{"BadHexIsText", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>",
                   {{"<color=#GG0000>x</color>", ""}}},
        MarkupCase{"ShortHexIsText", "<color=#FFF>x", "<color=#FFF>x", {{"<color=#FFF>x", ""}}},
        MarkupCase{"LessThanIsText", "1 < 2", "1 < 2", {{"1 < 2", ""}}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

}  // namespace
