/*
 * Turns play requests into voices in two steps. Play and PlayOneShot only record a playback and
 * register with the sound service; at the end of the frame Mix starts its voice, and on later
 * frames advances, re-levels or ends it. Stopping drops the records and silences the voices
 * already started.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::DeclareFields(FieldTable<AudioSource>& f)
{
    f("clip", &AudioSource::clip);
    f("volume", &AudioSource::volume);
    f("pitch", &AudioSource::pitch);
    f("loop", &AudioSource::loop);
    f("playOnStart", &AudioSource::playOnStart);
    f("mixer", &AudioSource::mixer);
    f("output", &AudioSource::output);
}

std::string AudioSource::Validate() const
{
    if (volume < 0.0f || volume > 1.0f) return "volume must be between 0 and 1";
    if (pitch <= 0.0f) return "pitch must be above 0";
    if (!output.empty() && !mixer) return "output group \"" + output + "\" needs a mixer";
    if (mixer && !output.empty() && !mixer->HasGroup(output))
        return "mixer \"" + mixer->name + "\" has no group \"" + output + "\"";
    return {};
}

void AudioSource::Start()
{
    if (playOnStart) Play();
}

void AudioSource::Play()
{
    if (!isLive() || !clip) return;
    // A playback replaced before its first mix has no voice yet and is never heard.
    if (main_) Silence(*main_);
    main_ = Playback{clip, 1.0f, loop};
    engine().Get<Audio>().Track(*this);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale)
{
    if (!isLive() || !oneShot) return;
    // The scale has no upper limit here, as the final level is clamped.
    oneShots_.push_back(Playback{oneShot, std::max(volumeScale, 0.0f), false});
    engine().Get<Audio>().Track(*this);
}

void AudioSource::Stop()
{
    if (main_) Silence(*main_);
    main_.reset();
    for (Playback& p : oneShots_) Silence(p);
    oneShots_.clear();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::OnDestroyed() { Stop(); }

void AudioSource::Silence(Playback& p) const
{
    // Ids are positive, so 0 means that nothing has been started.
    if (p.voice != 0) engine().Get<Audio>().output().Stop(p.voice);
    p.voice = 0;
}

float AudioSource::EffectiveVolume(const Playback& p, const Audio& audio) const
{
    const float group = mixer ? mixer->GroupGain(output) : 1.0f;
    // Clamped only after multiplying, so a group at 20 dB lifts a volume of 0.05 to 0.5, while 0.5
    // would reach 5 and is cut to 1.
    return std::clamp(volume * p.volumeScale * group * audio.listenerVolume(), 0.0f, 1.0f);
}

void AudioSource::Mix(Audio& audio, float dt)
{
    if (main_ && !MixOne(*main_, audio, dt)) main_.reset();
    std::erase_if(oneShots_, [&](Playback& p) { return !MixOne(p, audio, dt); });
}

bool AudioSource::MixOne(Playback& p, Audio& audio, float dt) const
{
    const float level = EffectiveVolume(p, audio);
    if (p.voice == 0) {
        // Time does not advance on the starting frame, so even a clip of zero length is started
        // and ends at the next mix.
        p.voice = audio.output().Start({p.clip->name, output, level, pitch, p.loop});
        p.heardVolume = level;
        return true;
    }
    // At pitch 2 a clip of 2 seconds ends after 1 second.
    p.time += dt * pitch;
    const float length = p.clip->Duration();
    if (p.time >= length) {
        if (!p.loop) {
            audio.output().Stop(p.voice);
            return false;
        }
        // Keeps the overshoot: 2.3 seconds into a clip of 2 becomes 0.3. A zero length is kept
        // away from fmod, which would return NaN.
        p.time = length > 0.0f ? std::fmod(p.time, length) : 0.0f;
    }
    if (level != p.heardVolume) {
        audio.output().SetVolume(p.voice, level);
        p.heardVolume = level;
    }
    return true;
}

}  // namespace engine
