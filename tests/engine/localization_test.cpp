/*
 * Covers how texts are looked up by key and language, how shown texts follow a language change,
 * and how the system language is derived from the locale. The fixture writes a small content
 * folder first and then builds an engine on it, so the tables are read from real files. The locale
 * tests need no engine and call the free functions directly, the last one by changing the
 * process's environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/device/system_language.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "temp_dir.h"

namespace {

using engine::Localization;

// A content folder with two keys in English, German for both and French for one.
class LocalizationTest : public ::testing::Test {
protected:
    // The files must exist before the engine is built, which is why the engine is held by pointer
    // and created last.
    LocalizationTest()
    {
        std::filesystem::create_directories(content.path() / "data" / "texts");
        content.WriteRaw("data/texts.json",
                         R"([{"key": "a.title", "texts": [{"language": "English", "text": "Settings"}]},
                             {"key": "a.exit", "texts": [{"language": "English", "text": "Exit"}]}])");
        content.WriteRaw("data/texts/German.json", R"({"a.title": "Einstellungen", "a.exit": "Ausgang"})");
        content.WriteRaw("data/texts/French.json", R"({"a.title": "Paramètres"})");
        engine::EngineOptions o;
        o.contentDir = content.path();
        engine = std::make_unique<engine::Engine>(o);
        engine->Get<engine::Device>().SetLogEnabled(false);
    }
    Localization& texts() { return engine->Get<Localization>(); }
    // A text shown by key, live.
    engine::Text* Shown(const std::string& key)
    {
        engine::Object* o = engine->CreateObject(key);
        auto* text = o->AddComponent<engine::Text>();
        // The key is set after the component has joined a live object, so the step below is needed
        // before the text can be read.
        o->AddComponent<engine::LocalizedText>()->key = engine->Get<engine::Content>().Asset<engine::TextEntry>(key);
        engine->Step(0.01f);
        return text;
    }

    // Declared before the engine, so the folder outlives the engine that reads from it.
    testing_support::TempDir content;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndFallsBackToEnglishPerKey)
{
    // English comes from the entries in texts.json, the other two from the names of the files in
    // the texts folder.
    EXPECT_EQ(texts().Languages(), (std::vector<std::string>{"English", "French", "German"}));
    EXPECT_EQ(texts().Lookup("a.title"), "Settings");
    texts().SetLanguage("French");
    EXPECT_EQ(texts().Lookup("a.title"), "Paramètres");
    // French has no entry for this key, so this one lookup falls back to English while the title
    // stays French. A key found in no table comes back as itself.
    EXPECT_EQ(texts().Lookup("a.exit"), "Exit");
    EXPECT_EQ(texts().Lookup("no.such.key"), "no.such.key");
}

TEST_F(LocalizationTest, ALanguageTheTablesLackKeepsItsNameAndShowsEnglish)
{
    texts().SetLanguage("Klingon");
    // The name is kept even though no table matches it, so HasLanguage is the way to tell whether
    // texts exist for it.
    EXPECT_EQ(texts().language(), "Klingon");
    EXPECT_FALSE(texts().HasLanguage("Klingon"));
    EXPECT_EQ(texts().Lookup("a.exit"), "Exit");
}

TEST_F(LocalizationTest, EveryTextShownByKeyChangesAtOnceAndAHiddenOneWhenShownAgain)
{
    engine::Text* title = Shown("a.title");
    engine::Text* exit = Shown("a.exit");
    ASSERT_EQ(title->text(), "Settings");
    exit->object().SetActive(false);
    texts().SetLanguage("German");
    EXPECT_EQ(title->text(), "Einstellungen");
    // The hidden text keeps its old words through the change; activation alone refreshes it, with
    // no step in between.
    EXPECT_EQ(exit->text(), "Exit");
    exit->object().SetActive(true);
    EXPECT_EQ(exit->text(), "Ausgang");
}

TEST_F(LocalizationTest, ALanguageFileThatIsNotTextsByKeyIsALoadErrorNamingIt)
{
    // A number where a text is expected. The engine is already built, so the file is read by the
    // explicit Load below.
    content.WriteRaw("data/texts/Turkish.json", R"({"a.title": 7})");
    try {
        texts().Load();
        // Reached only if Load does not throw, and then it fails the test.
        FAIL() << "loaded";
    } catch (const engine::ContentLoadError& e) {
        // The message must name both the file and the offending key, so that a bad entry can be
        // found from the error alone.
        EXPECT_NE(std::string(e.what()).find("data/texts/Turkish.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("a.title"), std::string::npos) << e.what();
    }
}

struct LocaleCase {
    const char* locale;
    const char* language;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, NamesTheLanguageAsThePlatformSpellsIt)
{
    EXPECT_EQ(engine::LanguageOfLocale(GetParam().locale), GetParam().language);
}

// The encoding and modifier after the language and region are ignored. The plain C and POSIX
// locales count as English, while an unlisted code or an empty locale gives "Unknown".
INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguage,
                         ::testing::Values(LocaleCase{"de_DE.UTF-8", "German"}, LocaleCase{"pt_BR", "Portuguese"},
                                           LocaleCase{"tl_PH.UTF-8", "Tagalog"}, LocaleCase{"fil_PH", "Filipino"},
                                           LocaleCase{"ru_RU.UTF-8@euro", "Russian"}, LocaleCase{"ja_JP", "Japanese"},
                                           LocaleCase{"C.UTF-8", "English"}, LocaleCase{"POSIX", "English"},
                                           LocaleCase{"xx_YY", "Unknown"}, LocaleCase{"", "Unknown"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and cannot
                             // be empty, so "de_DE.UTF-8" becomes "de_DE_UTF_8" and the empty
                             // locale gets a word.
                             std::string name = std::string(info.param.locale).empty() ? "Empty" : info.param.locale;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(SystemLanguage, ComesFromTheFirstLocaleVariableSet)
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        // An unset variable is stored as no value, apart from one set to an empty string, so that
        // each can be put back as it was.
        saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // An empty variable counts as not set, so the search moves on to LC_MESSAGES and, once that is
    // removed, to LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "tr_TR.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Turkish");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "German");
    // The environment belongs to the whole process, so it is restored for the tests that run
    // afterwards.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

}  // namespace
