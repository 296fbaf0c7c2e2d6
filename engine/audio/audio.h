#pragma once
// The sound service: the output voices go to, the global listener volume,
// and, at the end of every frame, the mix of every playing source: voices
// requested this frame start (so of two clips played on one source in the
// same frame only the second is heard), the others advance by unscaled time
// and finish, and levels follow the sources, mixers and listener.
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class AudioSource;
class HeadlessAudioOutput;

class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // 0 mutes everything while voices keep their place; clamped to [0, 1],
    // a non-finite value is ignored.
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    AudioOutput& output() { return *output_; }
    // For the front-end, before the first frame: voices already started on
    // the old output are not moved over.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // The recording output, or null once a real one is plugged in.
    HeadlessAudioOutput* headless();

    // Sources call this when they have something to play.
    void Track(AudioSource& source);
    void OnPhase(Phase phase) override;

private:
    float listenerVolume_ = 1.0f;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Ref<AudioSource>> tracked_;
    std::vector<Ref<AudioSource>> mixing_;
};

}  // namespace engine
