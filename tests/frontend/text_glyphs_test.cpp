/*
 * Loads the game's content into an engine, gathers the set of letters its texts use, and checks
 * that a font atlas built from the DejaVu file with kTextGlyphRanges has a glyph for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <imgui.h>
#include <set>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/frontend/text_glyphs.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text_geometry.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Every letter of every text in every language, and of the language buttons' own names.
std::set<char32_t> LettersOfTheGame()
{
    // The content directory is the one option changed from its default.
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    engine::Engine engine(o);
    auto& texts = engine.Get<engine::Localization>();
    std::set<char32_t> letters;
    const auto add = [&](const std::string& text) {
        for (char32_t c : engine::DecodeUtf8(text)) letters.insert(c);
    };
    for (const std::string& language : texts.Languages())
        for (const auto& entry : engine.Get<engine::Content>().Assets<engine::TextEntry>())
            if (const std::string* text = texts.Find(language, entry->key)) add(*text);
    // The names on the language buttons are read from the template's own JSON, since they stand
    // there as plain text and not under a key.
    const engine::Json& buttons = engine.Get<engine::Content>().File("templates/hud/language_buttons.json");
    for (const auto& button : buttons["children"])
        for (const auto& child : button.value("children", engine::Json::array()))
            for (const auto& component : child["components"])
                if (component.contains("text")) add(component["text"].get<std::string>());
    return letters;
}

TEST(TextGlyphs, TheWindowsFontDrawsEveryLetterOfEveryLanguage)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(kFontFile)) << "scripts/setup installs fonts-dejavu-core";
    ImFontAtlas atlas;
    // ImGui keeps a pointer to the ranges and reads them in Build, so they must live until then.
    ImFont* font = atlas.AddFontFromFileTTF(kFontFile, 24.0f, nullptr, engine::frontend::kTextGlyphRanges);
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(atlas.Build());
    const std::set<char32_t> letters = LettersOfTheGame();
    // Guards against a nearly empty set, with which the loop below would pass having checked
    // little.
    EXPECT_GT(letters.size(), 100u);
    // The lookup without fallback returns null for a missing glyph; FindGlyph would hand back the
    // substitute and hide the gap.
    for (char32_t c : letters)
        EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << "U+" << std::hex << unsigned(c);
}

}  // namespace
