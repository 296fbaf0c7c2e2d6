/*
 * Plays sounds through the engine with a headless output that records voices instead of making
 * sound. A source asks for a clip, the voice starts when the frame is stepped, and the tests read
 * two views of the output: played, the record of started voices, and sounding, those still
 * running. Volumes multiply the source, mixer group and listener levels. Tests count frames of
 * 0.02 s, so clip ends fall on known steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/content/content.h"
#include "temp_dir.h"

namespace {

using testing_support::TempDir;

constexpr float kFrame = 1.0f / 50;

// A content folder of its own: two clips, one mixer and a source template.
class AudioTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so the files need only exist before
    // a test first asks for content.
    AudioTest()
    {
        std::filesystem::create_directories(dir.path() / "data");
        std::filesystem::create_directories(dir.path() / "templates");
        dir.WriteRaw("data/audio_clips.json", R"([{"name": "beep", "length": 0.5}, {"name": "tune", "length": 2}])");
        dir.WriteRaw("data/audio_mixers.json", R"([{"name": "Main", "groups": [
            {"name": "Music", "parameter": "MusicVolume", "volume": 0},
            {"name": "SFX", "parameter": "SFXVolume", "volume": 0}]}])");
        dir.WriteRaw("templates/speaker.json", R"({"name": "Speaker", "components": [
            {"type": "AudioSource", "clip": "beep", "volume": 0.5, "mixer": "Main", "output": "SFX"}]})");
    }

    engine::EngineOptions Options() const
    {
        engine::EngineOptions o;
        o.contentDir = dir.path();
        return o;
    }

    // Each call builds another object from the template, so a test calls it once and keeps the
    // reference.
    engine::AudioSource& Speaker()
    {
        return *engine.Get<engine::Content>().Instantiate({"templates/speaker.json"})->GetComponent<engine::AudioSource>();
    }
    const engine::AudioClip* Clip(const std::string& name) { return engine.Get<engine::Content>().Asset<engine::AudioClip>(name); }
    engine::AudioMixer& Mixer() { return *engine.Get<engine::Content>().Assets<engine::AudioMixer>().front(); }
    engine::HeadlessAudioOutput& Out() { return *engine.Get<engine::Audio>().headless(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    // Declared before the engine because Options() reads its path while the engine is being built;
    // it is also destroyed after the engine.
    TempDir dir;
    engine::Engine engine{Options()};
};

TEST(AudioDecibels, GainFollowsTwentyDecibelsPerDecadeWithASilentFloor)
{
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10 to the power of dB / 20, so -40 gives 0.01. At -80 the formula would give 0.0001,
    // which the tolerance tells apart from the silent 0 expected there.
    for (const Case c : {Case{-80, 0}, Case{-100, 0}, Case{-40, 0.01f}, Case{-20, 0.1f}, Case{0, 1}, Case{20, 10}}) {
        SCOPED_TRACE(c.decibels);
        EXPECT_NEAR(engine::DecibelsToGain(c.decibels), c.gain, 1e-5f);
    }
}

TEST_F(AudioTest, MixerParametersAreSetAndReadByNameOnly)
{
    engine::AudioMixer& mixer = Mixer();
    // 99 is a marker no call here would produce, so a changed value shows that GetFloat wrote to
    // it.
    float level = 99;
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -12));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_FLOAT_EQ(level, -12);

    level = 99;
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -3));
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", level));
    EXPECT_FALSE(mixer.GetFloat("Music", level)) << "a group name is not a parameter name";
    EXPECT_EQ(level, 99) << "an unknown name leaves the answer alone";

    // NaN is refused outright, whereas a finite value out of range is accepted and raised to the
    // lowest level.
    EXPECT_FALSE(mixer.SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -500));
    mixer.GetFloat("SFXVolume", level);
    EXPECT_FLOAT_EQ(level, engine::AudioMixer::kMinDecibels);
}

TEST_F(AudioTest, VoiceRecordsClipGroupAndEffectiveVolume)
{
    engine::AudioSource& source = Speaker();
    Mixer().SetFloat("SFXVolume", -20);
    engine.Get<engine::Audio>().SetListenerVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(Out().played().empty()) << "voices start at the end of the frame";
    Frames(1);
    ASSERT_EQ(Out().played().size(), 1u);
    const engine::Voice& voice = Out().played()[0];
    EXPECT_EQ(voice.clip, "beep");
    EXPECT_EQ(voice.group, "SFX");
    // Source 0.5, times 0.1 for the group at -20 dB, times listener 0.5, gives 0.025.
    EXPECT_NEAR(voice.volume, 0.5f * 0.1f * 0.5f, 1e-6f);
}

TEST_F(AudioTest, PlayCutsThePreviousClipAndTheLastPlayOfAFrameWins)
{
    engine::AudioSource& source = Speaker();
    source.Play();
    Frames(1);
    // The clip is changed twice within one frame. Only the last Play starts a voice, so the record
    // holds two entries, the first beep and this last one, and no tune.
    source.clip = Clip("tune");
    source.Play();
    source.clip = Clip("beep");
    source.Play();
    Frames(1);
    ASSERT_EQ(Out().played().size(), 2u);
    EXPECT_EQ(Out().played()[1].clip, "beep");
    EXPECT_EQ(Out().sounding().size(), 1u) << "the first voice was cut";
    EXPECT_FLOAT_EQ(source.time(), 0.0f) << "played from the beginning";
}

TEST_F(AudioTest, ClipEndsAfterItsLengthUnlessItLoops)
{
    engine::AudioSource& source = Speaker();
    source.Play();
    Frames(25);  // started, then 24 frames of 0.02 s: 0.48 s
    EXPECT_TRUE(source.isPlaying());
    // The next 0.02 s brings the position to 0.50 s, the length of the clip.
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Out().sounding().empty());

    source.loop = true;
    source.Play();
    // About 2 s pass, four times the clip's length, yet the position stays below 0.5 because it
    // wraps round.
    Frames(100);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.5f);
}

TEST_F(AudioTest, PlaybackRunsOnUnscaledTimeAndPitchSpeedsItUp)
{
    engine::AudioSource& source = Speaker();
    // Pausing stops game time, so any progress below has to come from unscaled time.
    engine.mutableTime().paused = true;
    source.pitch = 2;
    source.Play();
    Frames(13);  // started, then 12 frames at double speed: 0.48 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.48f, 1e-4f);
    // Another 0.04 s of clip takes the position to 0.52 s, past the end at 0.5 s.
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ListenerAtZeroMutesSoundingVoicesWhichKeepTheirPlace)
{
    engine::AudioSource& source = Speaker();
    source.clip = Clip("tune");
    source.Play();
    // The first frame starts the voice and the next ten bring it to 0.2 s. The ten muted frames
    // that follow carry it on to 0.4 s.
    Frames(11);
    engine.Get<engine::Audio>().SetListenerVolume(0);
    Frames(10);
    ASSERT_EQ(Out().sounding().size(), 1u);
    EXPECT_EQ(Out().sounding().begin()->second.volume, 0.0f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    engine.Get<engine::Audio>().SetListenerVolume(1);
    // 0 dB is a gain of 1 and the listener is back at 1, so the voice returns to the template's
    // own 0.5.
    Mixer().SetFloat("SFXVolume", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Out().sounding().begin()->second.volume, 0.5f);
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndIgnoresNonFiniteValues)
{
    auto& audio = engine.Get<engine::Audio>();
    audio.SetListenerVolume(3);
    EXPECT_EQ(audio.listenerVolume(), 1.0f);
    audio.SetListenerVolume(-1);
    EXPECT_EQ(audio.listenerVolume(), 0.0f);
    // The listener was just clamped to 0, and NaN must leave that value in place.
    audio.SetListenerVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(audio.listenerVolume(), 0.0f);
}

TEST_F(AudioTest, OneShotsLayerOverTheClipWithoutCountingAsPlaying)
{
    engine::AudioSource& source = Speaker();
    source.clip = Clip("tune");
    source.Play();
    source.PlayOneShot(Clip("beep"), 0.5f);
    Frames(1);
    EXPECT_EQ(Out().sounding().size(), 2u);
    // The one-shot's scale multiplies the source volume: 0.5 * 0.5 = 0.25. It is the second voice
    // started in this frame, hence index 1.
    EXPECT_NEAR(Out().played()[1].volume, 0.25f, 1e-6f);
    // Thirty frames are 0.6 s, longer than the 0.5 s beep but well short of the 2 s tune.
    Frames(30);
    EXPECT_EQ(Out().sounding().size(), 1u) << "the one-shot ran out";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // With the tune stopped, the one voice sounding after this is the new one-shot, and isPlaying
    // ignores it.
    source.PlayOneShot(Clip("beep"));
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Out().sounding().size(), 1u);
}

TEST_F(AudioTest, SourceThatIsNotLiveStopsAndPlaysNothing)
{
    engine::AudioSource& source = Speaker();
    source.Play();
    Frames(1);
    // Deactivation cuts the voice at once, with no step before the checks.
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Out().sounding().empty());
    source.Play();
    source.PlayOneShot(Clip("beep"));
    Frames(1);
    // Still the single voice from before: requests made while the object was inactive are dropped,
    // not saved for later.
    EXPECT_EQ(Out().played().size(), 1u);

    source.object().SetActive(true);
    source.Play();
    Frames(1);
    engine::Destroy(&source.object());
    Frames(1);
    EXPECT_TRUE(Out().sounding().empty());
}

TEST_F(AudioTest, PlayOnStartPlaysInTheFirstFrame)
{
    engine::AudioSource& source = Speaker();
    // Set after the object is built but before the first step, which is early enough for the flag
    // to count.
    source.playOnStart = true;
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Out().played().size(), 1u);
}

TEST_F(AudioTest, ContentErrorsNameTheBadSourceSettings)
{
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each row breaks one setting: an unknown group, an output with no mixer, unknown mixer and
    // clip names, and a pitch and a volume out of range.
    const Case cases[] = {
        {R"("output": "Voice", "mixer": "Main")", "has no group \"Voice\""},
        {R"("output": "SFX")", "needs a mixer"},
        {R"("mixer": "Side")", "no entry \"Side\""},
        {R"("clip": "missing")", "no entry \"missing\""},
        {R"("pitch": 0)", "pitch"},
        {R"("volume": 1.5)", "volume"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The same file is rewritten for each row and loaded by a new engine, so nothing an engine
        // holds from the previous row can answer.
        dir.WriteRaw("templates/bad.json", std::string(R"({"name": "Bad", "components": [{"type": "AudioSource", )") +
                                               c.fields + "}]}");
        try {
            engine::Engine fresh(Options());
            fresh.Get<engine::Content>().Instantiate({"templates/bad.json"});
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentLoadError& e) {
            // Stops the test before errors()[0] is read from an empty list.
            ASSERT_FALSE(e.errors().empty());
            EXPECT_NE(e.errors()[0].Describe().find(c.message), std::string::npos) << e.errors()[0].Describe();
        }
    }
}

}  // namespace

namespace {

TEST(HeadlessAudioOutput, AFullRecordDropsItsOlderHalfAndKeepsTheNewestVoices)
{
    engine::HeadlessAudioOutput out;
    constexpr size_t kept = engine::HeadlessAudioOutput::kPlayedKept;
    // Starts one voice more than the record can hold. With a limit of 8, voices 0 to 8 start, 0 to
    // 3 are dropped, and 4 to 8 remain: 8 / 2 + 1 = 5 entries, the first named 4.
    for (size_t i = 0; i <= kept; ++i) out.Start({std::to_string(i), "SFX", 1.0f, 1.0f, false});
    ASSERT_EQ(out.played().size(), kept / 2 + 1);
    EXPECT_EQ(out.played().front().clip, std::to_string(kept / 2));
    EXPECT_EQ(out.played().back().clip, std::to_string(kept));
    EXPECT_EQ(out.sounding().size(), kept + 1) << "sounding voices are not the record";
}

}  // namespace
