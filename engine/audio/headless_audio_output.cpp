#include "engine/audio/headless_audio_output.h"

namespace engine {

AudioOutput::VoiceId HeadlessAudioOutput::Start(const Voice& voice)
{
    played_.push_back(voice);
    const VoiceId id = nextId_++;
    sounding_.emplace(id, voice);
    return id;
}

void HeadlessAudioOutput::SetVolume(VoiceId voice, float volume)
{
    if (const auto it = sounding_.find(voice); it != sounding_.end()) it->second.volume = volume;
}

void HeadlessAudioOutput::Stop(VoiceId voice) { sounding_.erase(voice); }

}  // namespace engine
