/*
 * Mixes the sources that have something to play, once a frame. A source enters the list through
 * Track, is mixed at the end of the frame, and leaves once it has no voices, until it plays again.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/core/engine.h"

namespace engine {

Audio::Audio(Engine& engine) : Service(engine), output_(std::make_unique<HeadlessAudioOutput>()) {}

Audio::~Audio() = default;

void Audio::SetListenerVolume(float volume)
{
    if (std::isfinite(volume)) listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    // A null output is ignored, so there is one to dereference at all times.
    if (output) output_ = std::move(output);
}

HeadlessAudioOutput* Audio::headless() { return dynamic_cast<HeadlessAudioOutput*>(output_.get()); }

void Audio::Track(AudioSource& source)
{
    // A source listed twice would have its voices advanced twice in a frame.
    const bool known = std::any_of(tracked_.begin(), tracked_.end(), [&](const Ref<AudioSource>& s) { return s == &source; });
    if (!known) tracked_.emplace_back(&source);
}

void Audio::OnPhase(Phase phase)
{
    if (phase != Phase::EndOfFrame) return;
    const float dt = engine().time().unscaledDeltaTime;
    // Over a copy kept between frames: mixing never plays, but a source may be
    // destroyed meanwhile.
    mixing_ = tracked_;
    for (const Ref<AudioSource>& source : mixing_)
        if (source) source->Mix(*this, dt);
    // Clearing keeps the capacity, so next frame's copy can reuse it.
    mixing_.clear();
    std::erase_if(tracked_, [](const Ref<AudioSource>& s) { return !s || !s->HasVoices(); });
}

}  // namespace engine
