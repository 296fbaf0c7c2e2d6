#pragma once
// Where voices are heard. The engine decides what plays, for how long and how
// loud (source volume x mixer group x listener); an output only starts,
// re-levels and stops voices. Headless runs record them; the windowed
// front-end plugs in a real device through Audio::SetOutput.
#include <string>

namespace engine {

struct Voice {
    std::string clip;
    std::string group;  // the mixer group it plays through, "" for none
    float volume = 1.0f;  // effective, 0..1
    float pitch = 1.0f;
    bool loop = false;
};

class AudioOutput {
public:
    using VoiceId = int;

    virtual ~AudioOutput() = default;
    // Ids are positive and never reused within a run.
    virtual VoiceId Start(const Voice& voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace engine
