#pragma once
// Plays clips through the sound service. Play starts the source's clip from
// the beginning, cutting what it was playing; PlayOneShot layers a clip on
// top that runs out on its own. isPlaying is about the source's own clip,
// true from Play until the clip ends (never, while looping) or Stop.
// Playback runs on unscaled time. A source that is not live plays nothing,
// and disabling or destroying it stops everything it plays.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

class Audio;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // above 0; playback speed
    bool loop = false;
    bool playOnStart = false;
    // The mixer and its group ("Music", "SFX", ...) this source plays through.
    AudioMixer* mixer = nullptr;
    std::string output;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return main_.has_value(); }
    // Seconds into the source's own clip.
    float time() const { return main_ ? main_->time : 0.0f; }

    static void DeclareFields(FieldTable<AudioSource>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class Audio;

    struct Playback {
        const AudioClip* clip = nullptr;
        float volumeScale = 1.0f;
        bool loop = false;
        float time = 0.0f;
        AudioOutput::VoiceId voice = 0;  // 0 until started at the end of the frame
        float heardVolume = -1.0f;
    };

    bool HasVoices() const { return main_ || !oneShots_.empty(); }
    void Mix(Audio& audio, float dt);
    // False once a clip that does not loop has ended.
    bool MixOne(Playback& p, Audio& audio, float dt) const;
    float EffectiveVolume(const Playback& p, const Audio& audio) const;
    void Silence(Playback& p) const;

    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

}  // namespace engine
