/*
 * Runs the game's sound settings, effects and background music on a headless audio output and
 * checks what is stored, mixed and played. SoundRun stands for one start of the game on a data
 * folder: it builds the managers, the sound template and a settings panel, and the first call of
 * Frames makes them start. Stored settings pass from prefs to the widgets and on to the mixer, the
 * listener volume and GameManager; a change made by a widget goes the other way into prefs as
 * well. Tests of saving destroy one run, or a bare engine that only writes prefs, before they
 * start the next on the same folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "../engine/temp_dir.h"
#include "engine/audio/audio.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/managers/audio_manager.h"
#include "game/managers/audio_settings_manager.h"
#include "game/managers/background_music_manager.h"
#include "game/managers/game_manager.h"

namespace {

using testing_support::TempDir;

constexpr float kDt = 1.0f / 50;

TEST(SliderToDecibels, MapsSliderValuesToMixerLevels)
{
    struct Case {
        float slider;
        float decibels;
    };
    // From 0.1 up the levels follow 40 * log10(slider): 0.5 gives 40 * -0.30103 = -12.0412. Below
    // that any non-zero value is held at -40, where 0.05 would otherwise give about -52. Exactly 0
    // is a case of its own and gives -80.
    const Case cases[] = {{0, -80},          {1e-6f, -40}, {0.05f, -40}, {0.1f, -40},
                          {0.2f, -27.9588f}, {0.5f, -12.0412f}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_NEAR(game::SliderToDecibels(c.slider), c.decibels, 1e-3f);
    }
}

// One run of the game on a data folder: the game manager, the audio objects
// of the game scene and a settings panel whose widgets start as authored.
struct Authored {
    // The tests name these fields in designated initialisers, which must keep to the declaration
    // order.
    float music = 1;
    float sfx = 1;
    bool sound = true;
    bool vibration = true;
    // The panel starts hidden and the manager lives elsewhere, pointing at it.
    bool hiddenPanel = false;
};

// No frame has run when the constructor returns, so a test can still change the mixer or the track
// list before the managers start. Stored settings are not applied until the first Frames.
class SoundRun {
public:
    explicit SoundRun(const TempDir& data, Authored authored = {}) : engine(Options(data))
    {
        // Comes first so that GameManager::Instance is there when the settings manager passes the
        // vibration switch on to it.
        engine::Object* managers = engine.CreateObject("Managers");
        managers->AddComponent<game::GameManager>();
        audioRoot = engine.Get<engine::Content>().Instantiate({"templates/audio/sound.json"});
        MakePanel(authored);
    }

    void Frames(int n = 1)
    {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    float listener() { return engine.Get<engine::Audio>().listenerVolume(); }
    engine::HeadlessAudioOutput& out() { return *engine.Get<engine::Audio>().headless(); }
    engine::AudioMixer& mixer() { return *engine.Get<engine::Content>().Assets<engine::AudioMixer>().front(); }
    float Level(const char* parameter)
    {
        float db = 0;
        // A failed lookup returns 0, which is also a real level (full volume), so only this check
        // tells the two apart.
        EXPECT_TRUE(mixer().GetFloat(parameter, db));
        return db;
    }
    // Needs a child named Music with an AudioSource on it in the sound template.
    engine::AudioSource& musicSource() { return *audioRoot->transform().Find("Music")->object().GetComponent<engine::AudioSource>(); }

    engine::Engine engine;
    engine::Object* audioRoot = nullptr;
    engine::Object* panel = nullptr;
    game::AudioSettingsManager* settings = nullptr;
    engine::Slider* music = nullptr;
    engine::Slider* sfx = nullptr;
    engine::Toggle* sound = nullptr;
    engine::Toggle* vibration = nullptr;

private:
    // Static because it runs in the initialiser of engine, before the rest of the object is built.
    static engine::EngineOptions Options(const TempDir& data)
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        o.dataDir = data.path();
        return o;
    }

    void MakePanel(const Authored& a)
    {
        panel = engine.CreateObject("Settings");
        panel->SetActive(false);
        // Backdrop must stay child 0 and Window child 1: the panel tests fetch them by index.
        engine.CreateObject("Backdrop", &panel->transform())->SetActive(false);
        engine.CreateObject("Window", &panel->transform())->SetActive(false);
        music = engine.CreateObject("Music", &panel->transform())->AddComponent<engine::Slider>();
        sfx = engine.CreateObject("SFX", &panel->transform())->AddComponent<engine::Slider>();
        sound = engine.CreateObject("Sound", &panel->transform())->AddComponent<engine::Toggle>();
        vibration = engine.CreateObject("Vibration", &panel->transform())->AddComponent<engine::Toggle>();
        // The widgets get their starting values without notifying, so that setting up the panel
        // does not count as a change by the player.
        music->SetValueWithoutNotify(a.music);
        sfx->SetValueWithoutNotify(a.sfx);
        sound->SetIsOnWithoutNotify(a.sound);
        vibration->SetIsOnWithoutNotify(a.vibration);
        // Normally the manager sits on the panel itself. With hiddenPanel it gets an object of its
        // own, which can be active while the panel is not.
        engine::Object* host = a.hiddenPanel ? engine.CreateObject("SettingsHost") : panel;
        host->SetActive(false);
        settings = host->AddComponent<game::AudioSettingsManager>();
        if (a.hiddenPanel) settings->panel = &panel->transform();
        settings->audioMixer = &mixer();
        settings->musicVolumeSlider = music;
        settings->sfxVolumeSlider = sfx;
        settings->soundToggle = sound;
        settings->vibrationToggle = vibration;
        // Activated only now, with all references assigned, so the manager never wakes half set
        // up.
        host->SetActive(true);
        panel->SetActive(!a.hiddenPanel);
    }
};

class SoundSettingsTest : public ::testing::Test {
protected:
    TempDir data;
};

TEST_F(SoundSettingsTest, FirstStartSwitchesBothOnAndLeavesTheMixerAsAuthored)
{
    SoundRun run(data, {.music = 0.3f, .sfx = 0.4f, .sound = false, .vibration = false});
    // With no volume stored, start must leave the mixer alone. -5 is neither the default nor the
    // level of the 0.3 slider, so a write from either source would show.
    run.mixer().SetFloat("MusicVolume", -5);
    run.Frames();
    EXPECT_TRUE(run.sound->isOn());
    EXPECT_TRUE(run.vibration->isOn());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(run.prefs().GetInt("SoundOn", -1), 1);
    EXPECT_EQ(run.prefs().GetInt("VibrationOn", -1), 1);
    EXPECT_FALSE(run.prefs().HasKey("MusicVolume"));
    EXPECT_FALSE(run.prefs().HasKey("SFXVolume"));
    EXPECT_FLOAT_EQ(run.Level("MusicVolume"), -5);
    EXPECT_FLOAT_EQ(run.Level("SFXVolume"), 0);
    EXPECT_FLOAT_EQ(run.music->value(), 0.3f);
    EXPECT_EQ(run.listener(), 1.0f);
    EXPECT_TRUE(game::GameManager::Instance->isVibrationOn);
}

TEST_F(SoundSettingsTest, ChangesAreStoredAndRestoredByTheNextRun)
{
    {
        SoundRun run(data);
        run.Frames();
        run.music->SetValue(0.5f);
        run.sfx->SetValue(0.05f);
        run.sound->SetIsOn(false);
        run.vibration->SetIsOn(false);
        EXPECT_NEAR(run.Level("MusicVolume"), -12.04f, 0.01f);
        EXPECT_FLOAT_EQ(run.Level("SFXVolume"), -40);
        EXPECT_EQ(run.listener(), 0.0f);
        EXPECT_FALSE(game::GameManager::Instance->isVibrationOn);
        run.Frames();
    }
    SoundRun next(data);
    EXPECT_TRUE(game::GameManager::Instance->isVibrationOn) << "restored at start, not before";
    next.Frames();
    // Prefs keep the slider's value and not the level made from it: 0.05 and 0.1 both give -40 dB,
    // so the level could not bring 0.05 back.
    EXPECT_FLOAT_EQ(next.music->value(), 0.5f);
    EXPECT_FLOAT_EQ(next.sfx->value(), 0.05f);
    EXPECT_NEAR(next.Level("MusicVolume"), -12.04f, 0.01f);
    EXPECT_FLOAT_EQ(next.Level("SFXVolume"), -40);
    EXPECT_FALSE(next.sound->isOn());
    EXPECT_FALSE(next.vibration->isOn());
    EXPECT_EQ(next.listener(), 0.0f);
    EXPECT_FALSE(game::GameManager::Instance->isVibrationOn);
    EXPECT_EQ(next.prefs().GetInt("SoundOn", -1), 0);
    EXPECT_EQ(next.prefs().GetInt("VibrationOn", -1), 0);
}

// Whatever the switch reads as authored, only a stored 1 counts as on.
TEST_F(SoundSettingsTest, StoredSoundStateWinsOverTheAuthoredSwitch)
{
    struct Case {
        std::optional<int> storedInt;
        bool storeFloat;
        bool authoredOn;
        bool heard;
    };
    // Stored values 2 and -1 count as off, like 0. A float under the key is no stored 1, but no
    // first start either: that would switch the sound on. The last case shows a stored 1 winning
    // over a switch authored as off.
    const Case cases[] = {
        {0, false, false, false}, {0, false, true, false}, {2, false, true, false},
        {-1, false, false, false}, {std::nullopt, true, true, false}, {1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << (c.storedInt ? *c.storedInt : -99) << " float " << c.storeFloat
                                        << " authored " << c.authoredOn);
        // A fresh folder for each case, so no stored key leaks into the next. It is declared
        // before run and so outlives it.
        TempDir folder;
        {
            engine::EngineOptions o;
            o.dataDir = folder.path();
            engine::Engine writer(o);
            if (c.storedInt) writer.Get<engine::Prefs>().SetInt("SoundOn", *c.storedInt);
            if (c.storeFloat) writer.Get<engine::Prefs>().SetFloat("SoundOn", 1.0f);
        }
        SoundRun run(folder, {.sound = c.authoredOn});
        run.Frames();
        EXPECT_EQ(run.sound->isOn(), c.heard);
        EXPECT_EQ(run.listener(), c.heard ? 1.0f : 0.0f);
    }
}

TEST_F(SoundSettingsTest, CorruptStoredVolumesAreClampedOrIgnored)
{
    {
        engine::EngineOptions o;
        o.dataDir = data.path();
        engine::Engine writer(o);
        writer.Get<engine::Prefs>().SetFloat("MusicVolume", -3.0f);
        writer.Get<engine::Prefs>().SetString("SFXVolume", "loud");
    }
    SoundRun run(data, {.music = 0.7f, .sfx = 0.6f});
    run.Frames();
    // -3 is clamped to 0, the slider value that maps to -80 dB.
    EXPECT_EQ(run.music->value(), 0.0f);
    EXPECT_FLOAT_EQ(run.Level("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(run.sfx->value(), 0.6f) << "an unreadable entry counts as absent";
    // The authored 0.6 is not sent to the mixer, or the level would be about -8.9.
    EXPECT_FLOAT_EQ(run.Level("SFXVolume"), 0);
    EXPECT_FALSE(std::isnan(run.Level("SFXVolume")));
}

TEST_F(SoundSettingsTest, TooLoudStoredVolumeIsClampedToFull)
{
    {
        engine::EngineOptions o;
        o.dataDir = data.path();
        engine::Engine writer(o);
        writer.Get<engine::Prefs>().SetFloat("SFXVolume", 7.0f);
    }
    SoundRun run(data, {.sfx = 0.2f});
    run.Frames();
    // 7 is clamped to 1. The slider is the telling check here, since an untouched mixer would read
    // 0 dB too.
    EXPECT_EQ(run.sfx->value(), 1.0f);
    EXPECT_FLOAT_EQ(run.Level("SFXVolume"), 0);
}

TEST_F(SoundSettingsTest, SwitchesReachTheGameManagerAndTheListenerAtOnce)
{
    SoundRun run(data);
    run.Frames(2);
    ASSERT_TRUE(run.musicSource().isPlaying());
    run.vibration->SetIsOn(false);
    EXPECT_FALSE(game::GameManager::Instance->isVibrationOn);
    EXPECT_EQ(run.prefs().GetInt("VibrationOn", -1), 0);
    run.vibration->SetIsOn(true);
    EXPECT_TRUE(game::GameManager::Instance->isVibrationOn);

    const float before = run.musicSource().time();
    run.sound->SetIsOn(false);
    run.Frames(5);
    // Muting works through the listener volume, so the music source goes on playing and stays
    // listed as sounding, only at volume 0.
    ASSERT_EQ(run.out().sounding().size(), 1u);
    EXPECT_EQ(run.out().sounding().begin()->second.volume, 0.0f) << "muted";
    EXPECT_GT(run.musicSource().time(), before) << "the track keeps its place";
    run.sound->SetIsOn(true);
    run.Frames();
    EXPECT_FLOAT_EQ(run.out().sounding().begin()->second.volume, 0.6f);
}

TEST_F(SoundSettingsTest, PanelOpensWithAGrowingWindowAndClosesAtOnce)
{
    SoundRun run(data);
    run.Frames();
    engine::Transform& window = *run.panel->transform().GetChild(1);
    run.settings->OnPanelOpened();
    EXPECT_TRUE(run.panel->transform().GetChild(0)->object().activeSelf());
    EXPECT_TRUE(window.object().activeSelf());
    EXPECT_FLOAT_EQ(window.localScale().x, 0.1f);
    // Eleven frames of 0.02 s make 0.22 s, enough for the window to grow from 0.1 to full size.
    run.Frames(11);
    EXPECT_FLOAT_EQ(window.localScale().x, 1.0f);

    run.settings->OnPanelClosed();
    EXPECT_FALSE(run.panel->transform().GetChild(0)->object().activeSelf());
    EXPECT_FALSE(window.object().activeSelf());
    run.settings->OnPanelOpened();
    // Three frames stop partway through the growth, so the second opening has to reset a running
    // animation and not a finished one.
    run.Frames(3);
    run.settings->OnPanelOpened();
    EXPECT_FLOAT_EQ(window.localScale().x, 0.1f) << "a reopen starts the grow-in again";
    run.Frames(11);
    EXPECT_FLOAT_EQ(window.localScale().x, 1.0f);
}

TEST_F(SoundSettingsTest, PanelThatStartsHiddenIsRestoredAtStartAndOpenedByItsManager)
{
    {
        SoundRun run(data);
        run.Frames();
        run.sound->SetIsOn(false);
        run.music->SetValue(0.5f);
        run.Frames();
    }
    // The manager wakes on its own object and must restore the settings through widgets whose
    // panel is still inactive.
    SoundRun run(data, {.hiddenPanel = true});
    run.Frames();
    EXPECT_EQ(run.listener(), 0.0f);
    EXPECT_FLOAT_EQ(run.music->value(), 0.5f);
    // The panel is switched on here first; OnPanelOpened then shows the backdrop and the window
    // inside it.
    run.panel->SetActive(true);
    run.settings->OnPanelOpened();
    EXPECT_TRUE(run.panel->transform().GetChild(0)->object().activeSelf());
    EXPECT_FLOAT_EQ(run.panel->transform().GetChild(1)->localScale().x, 0.1f);
}

class EffectsTest : public SoundSettingsTest {};

TEST_F(EffectsTest, OfTwoEffectsInOneFrameOnlyTheSecondIsHeard)
{
    SoundRun run(data);
    run.Frames();
    // The first frame has already started a music track, which would otherwise count in played().
    run.out().ClearPlayed();
    ASSERT_TRUE(game::AudioManager::Instance);
    game::AudioManager::Instance->Cash();
    // Called with no frame in between, so this effect replaces the cash sound before that one is
    // ever heard.
    game::AudioManager::Instance->Slap();
    run.Frames();
    ASSERT_EQ(run.out().played().size(), 1u);
    EXPECT_EQ(run.out().played()[0].clip, "slap");
    EXPECT_EQ(run.out().played()[0].group, "SFX");
    game::AudioManager::Instance->PlayPanelSound();
    run.Frames();
    EXPECT_EQ(run.out().played().back().clip, "panelSound");
    EXPECT_EQ(run.out().sounding().size(), 2u) << "music and the latest effect";
}

TEST_F(EffectsTest, EachOperationPlaysItsOwnClip)
{
    SoundRun run(data);
    run.Frames();
    using Op = void (game::AudioManager::*)();
    // Pairs each operation with the clip it must play, so swapped clips in the manager or the
    // template show up by name.
    const std::pair<Op, const char*> ops[] = {
        {&game::AudioManager::Cash, "cash"},     {&game::AudioManager::ItemDrop, "itemDrop"},
        {&game::AudioManager::NewArea, "newArea"}, {&game::AudioManager::Loot, "loot"},
        {&game::AudioManager::Drop, "drop"},     {&game::AudioManager::Client, "client"},
        {&game::AudioManager::Slap, "slap"},     {&game::AudioManager::PlayPanelSound, "panelSound"},
    };
    for (const auto& [op, clip] : ops) {
        SCOPED_TRACE(clip);
        (game::AudioManager::Instance.get()->*op)();
        // Each operation needs a frame of its own, since a second effect in the same frame would
        // replace the first.
        run.Frames();
        EXPECT_EQ(run.out().played().back().clip, clip);
    }
}

TEST_F(EffectsTest, InstanceIsTheLastToWakeAndEmptyOnceItsObjectIsGone)
{
    SoundRun run(data);
    // Read before any frame has run: Instance is set as the template is instantiated, not at the
    // first step.
    game::AudioManager* first = game::AudioManager::Instance.get();
    engine::Object* second = run.engine.Get<engine::Content>().Instantiate({"templates/audio/sound.json"});
    game::AudioManager* latest = game::AudioManager::Instance.get();
    EXPECT_NE(latest, first);
    // Removing the older manager must not clear Instance, which already points at the newer one.
    engine::Destroy(&first->object());
    run.Frames();
    EXPECT_EQ(game::AudioManager::Instance.get(), latest);
    engine::Destroy(second);
    run.Frames();
    EXPECT_FALSE(game::AudioManager::Instance);
}

TEST_F(EffectsTest, MusicStartsAtOnceAndAnotherTrackFollowsWhenOneEnds)
{
    SoundRun run(data);
    run.Frames();
    ASSERT_EQ(run.out().played().size(), 1u);
    EXPECT_EQ(run.out().played()[0].group, "Music");
    engine::AudioSource& source = run.musicSource();
    // Stopping the source stands in for a track that has run out.
    source.Stop();
    run.Frames();
    EXPECT_TRUE(source.isPlaying()) << "a silent source gets a new track in the next frame";
    EXPECT_EQ(run.out().played().size(), 2u);
}

TEST_F(EffectsTest, EmptyTrackListPlaysNothing)
{
    SoundRun run(data);
    auto* music = run.audioRoot->transform().Find("Music")->object().GetComponent<game::BackgroundMusicManager>();
    // Cleared before the first frame, which is when the first track would start.
    music->musicClips.clear();
    run.Frames(5);
    EXPECT_FALSE(run.musicSource().isPlaying());
    EXPECT_TRUE(run.out().played().empty());
}

}  // namespace
