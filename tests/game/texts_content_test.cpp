/*
 * Compares the game's language tables with the keys of texts.json in both directions, and with the
 * languages LanguageManager offers. Each test starts its own engine on the folder given by the
 * CONCOURSE_CONTENT_DIR macro, so it reads the content files themselves and not test data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_text.h"
#include "game/managers/language_manager.h"

namespace {

engine::EngineOptions GameContent()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

// Each language the game offers has a table, and every key of texts.json a
// text in it: a key added in English only is caught here.
class LanguageTable : public ::testing::TestWithParam<std::string_view> {};

TEST_P(LanguageTable, HoldsATextForEveryKeyAndNoOtherKeys)
{
    engine::Engine engine(GameContent());
    auto& texts = engine.Get<engine::Localization>();
    const std::string language(GetParam());
    // Stops here when the table is absent; otherwise every key below would report its own failure.
    ASSERT_TRUE(texts.HasLanguage(language)) << "no " << engine::Localization::kLanguageFolder << "/" << language
                                              << ".json";
    const auto& entries = engine.Get<engine::Content>().Assets<engine::TextEntry>();
    for (const auto& entry : entries) {
        const std::string* text = texts.Find(language, entry->key);
        // An empty text counts as missing. EXPECT lets one run list all the gaps of a language.
        EXPECT_TRUE(text && !text->empty()) << entry->key << " has no " << language << " text";
    }
    const auto path = std::filesystem::path(CONCOURSE_CONTENT_DIR) / engine::Localization::kLanguageFolder /
                      (language + ".json");
    // The search for surplus keys is skipped for the base language, before its table file is asked
    // for.
    if (language == engine::Localization::kBaseLanguage) return;
    const engine::Json& table = engine.Get<engine::Content>().File(std::string(engine::Localization::kLanguageFolder) +
                                                                   "/" + language + ".json");
    for (const auto& [key, text] : table.items())
        EXPECT_NE(engine.Get<engine::Content>().Asset<engine::TextEntry>(key), nullptr)
            << path << " has " << key << ", which texts.json does not";
}

// The language becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTable, ::testing::ValuesIn(game::LanguageManager::kSupportedLanguages),
                         [](const auto& info) { return std::string(info.param); });

TEST(LanguageTables, HoldNoLanguageTheGameDoesNotOffer)
{
    engine::Engine engine(GameContent());
    const auto& offered = game::LanguageManager::kSupportedLanguages;
    // The opposite direction of the HasLanguage check: what the content holds must also be on
    // offer.
    for (const std::string& language : engine.Get<engine::Localization>().Languages())
        EXPECT_NE(std::find(offered.begin(), offered.end(), language), offered.end()) << language;
}

}  // namespace
