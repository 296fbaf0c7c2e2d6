/*
 * Runs the real HUD with a language manager and checks which language is chosen, stored and
 * displayed. LanguageRun sets the device's language and any stored choice before the manager
 * exists, because the manager settles the language from both by the end of the first frame. The
 * tests read the outcome from the stored key, the localization service and the title of the
 * settings panel. The later cases tap language buttons, take the manager away or add a second one,
 * which matters because Instance is shared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/temp_dir.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/device/haptics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/managers/game_manager.h"
#include "game/managers/language_manager.h"

namespace {

using game::LanguageManager;

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kKey = "SelectedLanguage";
constexpr const char* kTitle = "HUD/Settings/Window/Title";

// The game's HUD with its settings panel, a language manager, and what is
// stored beforehand; the device speaks `deviceLanguage`.
class LanguageRun {
public:
    // The order counts: device language and stored choice come first, since the manager reads them
    // once it is added. The closing frame lets the starts of the new components run.
    LanguageRun(const testing_support::TempDir& data, const std::string& deviceLanguage,
                const char* stored = nullptr)
        : engine(Options(data))
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Device>().SetSystemLanguage(deviceLanguage);
        // A null pointer leaves the key unwritten, while "" writes an empty string; the two are
        // separate cases for the manager.
        if (stored) prefs().SetString(kKey, stored);
        // Every item in the catalogue, as the HUD's rewards need.
        auto* manager = engine.CreateObject("Managers")->AddComponent<game::GameManager>();
        for (const auto& item : engine.Get<engine::Content>().Assets<game::ItemData>()) manager->allItems.push_back(item.get());
        engine.Get<engine::Content>().Instantiate({"templates/hud/hud.json"});
        engine.CreateObject("Language")->AddComponent<LanguageManager>();
        Frames(1);
    }
    static engine::EngineOptions Options(const testing_support::TempDir& data)
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        o.dataDir = data.path();
        return o;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    engine::Button& ButtonAt(const std::string& path)
    {
        engine::Object* o = engine.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::Button>();
    }
    void OpenSettings()
    {
        ButtonAt("HUD/SettingsButton").Press();
        // Twenty frames, a third of a second, give the panel time to open before anything on it is
        // read.
        Frames(20);
    }
    // The check mark is shown by scale: 1 on the language in use, 0 on the others once the change
    // has played out.
    float Check(const std::string& language)
    {
        return engine.Find("HUD/Settings/Language/" + language + "/Check")->transform().localScale().x;
    }
    std::string TextOf(const std::string& path) { return engine.Find(path)->GetComponent<engine::Text>()->text(); }
    std::string Stored() { return prefs().GetString(kKey); }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }

    engine::Engine engine;
};

// `chosen` is expected both in storage and in the localization service. `device` also names the
// test, so it may hold only letters, digits and underscores.
struct DeviceCase {
    const char* device;
    const char* chosen;
    const char* title;
};

class FirstStart : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(FirstStart, PicksTheDevicesLanguageWhenTheGameSpeaksIt)
{
    // Declared before the run, so the folder is removed only after the engine using it is gone.
    testing_support::TempDir data;
    LanguageRun run(data, GetParam().device);
    EXPECT_EQ(run.Stored(), GetParam().chosen);
    EXPECT_EQ(run.engine.Get<engine::Localization>().language(), GetParam().chosen);
    run.OpenSettings();
    EXPECT_EQ(run.TextOf(kTitle), GetParam().title);
}

// Japanese is not among the game's languages, so English is chosen and stored. Tagalog is matched
// to a language the game lists under another name, Filipino, and that name is what gets stored.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStart,
                         ::testing::Values(DeviceCase{"German", "German", "Einstellungen"},
                                           DeviceCase{"Japanese", "English", "Settings"},
                                           DeviceCase{"Tagalog", "Filipino", "Mga Setting"},
                                           DeviceCase{"Russian", "Russian", "Настройки"}),
                         [](const auto& info) { return std::string(info.param.device); });

struct StoredCase {
    const char* name;
    const char* stored;
    const char* chosen;
    const char* title;
};

class StoredChoice : public ::testing::TestWithParam<StoredCase> {};

// The device is German in each case, so a German title means the stored value was passed over, and
// any other title means it was used.
TEST_P(StoredChoice, IsUsedAsItStandsOnAGermanDevice)
{
    testing_support::TempDir data;
    LanguageRun run(data, "German", GetParam().stored);
    EXPECT_EQ(run.Stored(), GetParam().chosen);
    run.OpenSettings();
    EXPECT_EQ(run.TextOf(kTitle), GetParam().title);
}

// An empty string counts as no choice and is replaced by the device's language. An unknown name is
// different: it stays in storage unchanged and only the texts fall back to English.
INSTANTIATE_TEST_SUITE_P(Stored, StoredChoice,
                         ::testing::Values(StoredCase{"French", "French", "French", "Paramètres"},
                                           StoredCase{"EmptyCountsAsNothing", "", "German", "Einstellungen"},
                                           StoredCase{"UnknownShowsEnglish", "Klingon", "Klingon", "Settings"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageButtons, TappingSpanishMovesTheCheckStoresAndSavesAtOnceAndPulsesPerButton)
{
    testing_support::TempDir data;
    LanguageRun run(data, "German", "French");
    run.OpenSettings();
    EXPECT_FLOAT_EQ(run.Check("French"), 1.0f);
    EXPECT_FLOAT_EQ(run.Check("Spanish"), 0.0f);
    // Counted after the panel is open, so pulses from opening it are left out.
    const size_t pulses = run.engine.Get<engine::Haptics>().played().size();
    const int commits = run.prefs().commits();
    run.ButtonAt("HUD/Settings/Language/Spanish").Press();
    // No frame has run since the tap, so the commit must come from the tap itself and not from a
    // save at the end of a frame.
    EXPECT_EQ(run.prefs().commits(), commits + 1) << "saved before the frame ends";
    EXPECT_EQ(run.Stored(), "Spanish");
    EXPECT_EQ(run.TextOf(kTitle), "Ajustes");
    const auto& played = run.engine.Get<engine::Haptics>().played();
    // One tap adds as many pulses as there are supported languages, not one. The assertion also
    // stops the test before back() could be called on an empty list.
    ASSERT_EQ(played.size(), pulses + LanguageManager::kSupportedLanguages.size());
    EXPECT_EQ(played.back(), engine::Haptics::Pulse::Heavy);
    // A quarter of a second for the old check to shrink away and the new one to grow.
    run.Frames(15);
    EXPECT_FLOAT_EQ(run.Check("Spanish"), 1.0f);
    EXPECT_FLOAT_EQ(run.Check("French"), 0.0f);
}

TEST(LanguageButtons, WithNoManagerATapChangesNothing)
{
    testing_support::TempDir data;
    LanguageRun run(data, "German");
    // Goes through the object, so the manager is taken down with it; the frame after lets that
    // finish before the panel opens.
    run.engine.Destroy(&LanguageManager::Instance->object());
    run.Frames(1);
    run.OpenSettings();
    run.ButtonAt("HUD/Settings/Language/Italian").Press();
    EXPECT_EQ(run.Stored(), "German");
    // The title is still German: the localization service keeps its language without the manager.
    EXPECT_EQ(run.TextOf(kTitle), "Einstellungen");
}

TEST(LanguageManagerInstance, ALaterCopyDestroysItselfAndTheFirstStays)
{
    testing_support::TempDir data;
    LanguageRun run(data, "German");
    LanguageManager* first = LanguageManager::Instance.get();
    engine::Object* copy = run.engine.CreateObject("Copy");
    copy->AddComponent<LanguageManager>();
    run.Frames(1);
    EXPECT_EQ(LanguageManager::Instance.get(), first);
    // The whole object is gone, not just the extra component on it.
    EXPECT_EQ(run.engine.Find("Copy"), nullptr);
}

}  // namespace
