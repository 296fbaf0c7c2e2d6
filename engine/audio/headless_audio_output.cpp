/*
 * Logs each voice as it was started and keeps a second list of sounding ones, which level changes
 * and stops edit by id.
 */
#include "engine/audio/headless_audio_output.h"

namespace engine {

AudioOutput::VoiceId HeadlessAudioOutput::Start(const Voice& voice)
{
    // At 4096 entries the oldest 2048 go, before the new one is added.
    if (played_.size() == kPlayedKept) played_.erase(played_.begin(), played_.begin() + kPlayedKept / 2);
    played_.push_back(voice);
    const VoiceId id = nextId_++;
    sounding_.emplace_back(id, voice);
    return id;
}

void HeadlessAudioOutput::SetVolume(VoiceId voice, float volume)
{
    for (auto& [id, sounding] : sounding_)
        if (id == voice) sounding.volume = volume;
}

void HeadlessAudioOutput::Stop(VoiceId voice)
{
    std::erase_if(sounding_, [voice](const auto& entry) { return entry.first == voice; });
}

}  // namespace engine
