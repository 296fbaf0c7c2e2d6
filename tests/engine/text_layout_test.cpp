// Texts set into boxes with the stand-in font, whose every glyph is 0.6 font
// sizes wide: at size 10 a letter or a blank takes 6 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/text_layout.h"

namespace {

using engine::TextBlock;
using engine::TextBox;

// Cuts the lines out by their byte offsets, begin included and end excluded. The text has to be
// the one the block was set from, or the offsets point at other letters.
std::vector<std::string> LinesOf(std::string_view text, const TextBlock& block)
{
    std::vector<std::string> lines;
    for (const engine::TextLine& line : block.lines)
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

struct SetCase {
    const char* name;
    const char* text;
    TextBox box;
    std::vector<std::string> lines;
    // The size expected after shrinking, which may be below the one the box asks for.
    float fontSize;
    // False when the text is still too large at the smallest size allowed.
    bool fits;
};

class TextInABox : public ::testing::TestWithParam<SetCase> {
protected:
    engine::Engine engine;
};

TEST_P(TextInABox, BreaksAtWordBoundariesAndShrinksToTheFloor)
{
    const SetCase& c = GetParam();
    TextBlock block;
    engine::LayOutText(engine.Get<engine::TextMetrics>(), c.text, c.box, block);
    EXPECT_EQ(LinesOf(c.text, block), c.lines);
    EXPECT_FLOAT_EQ(block.fontSize, c.fontSize);
    EXPECT_EQ(block.fits, c.fits);
    const glm::vec2 extent = block.extent();
    // A box width of zero means no limit, and a text that does not fit may stick out, so neither
    // is measured. The 0.01 takes up rounding.
    if (c.fits && c.box.size.x > 0.0f) {
        EXPECT_LE(extent.x, c.box.size.x + 0.01f);
        EXPECT_LE(extent.y, c.box.size.y + 0.01f);
    }
}

// The last two fields reserve room for an icon; at zero the letters have the whole width to
// themselves.
TextBox Box(glm::vec2 size, float fontSize = 10.0f, float floor = 4.0f) { return {size, fontSize, floor, 0.0f, 0.0f}; }

// The sizes follow from the glyph width. "aaaa bbbb" takes 54 of 60 units, and " cc" would make it
// 72, so it wraps. Ten letters need 60 units at size 10 but 48 at size 8, which goes into 50.
// Eleven glyphs at size 6 take 39.6 of 40, on one line. Twenty letters at the floor of 8 still
// need 96, so that case does not fit. Six letters beside an icon take only 36 of 50 units, so it
// is the icon's room that forces them to shrink.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInABox,
    ::testing::Values(
        SetCase{"FitsOnOneLine", "ab cd", Box({100, 20}), {"ab cd"}, 10, true},
        SetCase{"WrapsAtTheBlankBeforeTheWordThatOverflows", "aaaa bbbb cc", Box({60, 100}), {"aaaa bbbb", "cc"}, 10,
                true},
        SetCase{"BlanksAtABreakAreLeftOut", "aa   bb", Box({20, 100}), {"aa", "bb"}, 10, true},
        SetCase{"BreaksAfterAHyphenInsideAWord", "aaaa-bbbb", Box({40, 100}), {"aaaa-", "bbbb"}, 10, true},
        SetCase{"ALineBreakAlwaysBreaks", "a\n\nb", Box({100, 100}), {"a", "", "b"}, 10, true},
        SetCase{"MultiByteLettersBreakWhole", "\xc3\xa4\xc3\xa4 \xc3\xa4\xc3\xa4", Box({20, 100}),
                {"\xc3\xa4\xc3\xa4", "\xc3\xa4\xc3\xa4"}, 10, true},
        SetCase{"AWordTooWideShrinksTheText", "aaaaaaaaaa", Box({50, 20}), {"aaaaaaaaaa"}, 8, true},
        SetCase{"LinesTooTallShrinkUntilOneLineFits", "aaa aaa aaa", Box({40, 10}), {"aaa aaa aaa"}, 6, true},
        SetCase{"StopsAtTheFloorAndSaysItDoesNotFit", "aaaaaaaaaaaaaaaaaaaa", Box({50, 20}, 10, 8),
                {"aaaaaaaaaaaaaaaaaaaa"}, 8, false},
        SetCase{"ATextSmallerThanTheFloorIsNeverSetLarger", "aaaaaaaaaaaaaaaaaaaa", Box({50, 20}, 6, 8),
                {"aaaaaaaaaaaaaaaaaaaa"}, 6, false},
        SetCase{"AnUnboundedBoxNeitherBreaksNorShrinks", "aaaa bbbb cccc dddd", Box({0, 0}),
                {"aaaa bbbb cccc dddd"}, 10, true},
        SetCase{"TheIconsRoomCountsAgainstTheWidth", "aaaaaa", TextBox{{50, 20}, 10, 4, 1.0f, 0.5f}, {"aaaaaa"}, 8,
                true},
        SetCase{"AnEmptyTextHasNoLines", "", Box({50, 20}), {}, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A text on a canvas, in a box of its own.
class BoxedText : public ::testing::Test {
protected:
    BoxedText()
    {
        engine::Object* o = engine.CreateObject("Label");
        rect = o->AddComponent<engine::RectTransform>();
        // Ten glyphs of 6 units fit across at size 10.
        rect->sizeDelta = {60.0f, 100.0f};
        text = o->AddComponent<engine::Text>();
        text->fontSize = 10.0f;
    }
    std::vector<std::string> Lines()
    {
        const TextBlock& block = text->Block();
        // The offsets count in the text without its colour tags, so the lines are cut from plain()
        // and not from the string given to SetText.
        return LinesOf(text->plain(), block);
    }

    engine::Engine engine;
    engine::RectTransform* rect = nullptr;
    engine::Text* text = nullptr;
};

// Nothing tells the text to set itself again: the next Block() call has to notice each change.
// Nine glyphs take 54 units, which fit a width of 60 but not one of 40; the five of "aa bb" take
// 30 and fit again.
TEST_F(BoxedText, IsSetAgainWhenItsTextBoxOrMetricsChange)
{
    text->SetText("aaaa bbbb");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa bbbb"}));
    rect->sizeDelta.x = 40.0f;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa", "bbbb"}));
    text->SetText("aa bb");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aa bb"}));
    // A font twice as wide.
    engine.Get<engine::TextMetrics>().SetMeasure([](char32_t, float size) {
        // At size 10 a glyph now takes 12 units, so five need 60 where 40 are available.
        return engine::GlyphBox{1.2f * size, {0.0f, 0.0f}, {1.2f * size, size}};
    });
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aa", "bb"}));
}

TEST_F(BoxedText, LeavesColourTagsOutOfItsLinesAndKeepsTheirColours)
{
    text->SetText("<color=#00FF00>$100</color>\n<color=#FFFF00>Next: </color>$2");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"$100", "Next: $2"}));
    const auto& spans = text->colourSpans();
    // The spans follow each other through the plain text: green "$100", the uncoloured line break
    // between the tags, yellow "Next: " and the uncoloured "$2". A span ends where the next
    // begins.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].begin, 0u);
    EXPECT_EQ(spans[0].color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(text->plain().substr(spans[2].begin, spans[3].begin - spans[2].begin), "Next: ");
    EXPECT_EQ(spans[3].color, std::nullopt);
    // A text without tags must also clear the spans left by the one before.
    text->SetText("plain");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"plain"}));
    EXPECT_TRUE(text->colourSpans().empty());
}

// Nineteen glyphs need 114 units, nearly twice the rectangle's 60, so on a canvas this text would
// break.
TEST_F(BoxedText, AWorldLabelKeepsItsLineWhateverItsRectangle)
{
    text->worldSpace = true;
    text->SetText("aaaa bbbb cccc dddd");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa bbbb cccc dddd"}));
    EXPECT_FLOAT_EQ(text->Block().fontSize, 10.0f);
}

TEST_F(BoxedText, ReshapedLettersFollowTheLines)
{
    text->SetText("ab cd");
    rect->sizeDelta.x = 20.0f;
    // Runs the layout phase directly, so the geometry is filled without an engine step.
    text->Rebuild(engine::TextRebuildPhase::Layout);
    const auto& characters = text->geometry().characters;
    ASSERT_EQ(characters.size(), 4u) << "the blank at the break is not laid out";
    // Two lines of 10 units centred on the origin, each centred across; the
    // baseline 3 units below a line's middle.
    EXPECT_FLOAT_EQ(characters[0].vertices[0].y, 2.0f);
    // The middles of the two lines lie at 5 and -5, which puts their baselines at 2 and -8.
    EXPECT_FLOAT_EQ(characters[2].vertices[0].y, -8.0f);
    // Two letters are 12 units wide, so a centred line starts at -6.
    EXPECT_FLOAT_EQ(characters[0].vertices[0].x, -6.0f);
    EXPECT_FLOAT_EQ(characters[2].vertices[0].x, -6.0f);
}

}  // namespace
