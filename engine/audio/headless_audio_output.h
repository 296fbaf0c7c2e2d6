#pragma once
// The output of headless runs and tests: remembers every voice started, in
// order, and which are still sounding at what level.
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class HeadlessAudioOutput : public AudioOutput {
public:
    // The record keeps this many voices at most: a long run's stays bounded.
    static constexpr size_t kPlayedKept = 4096;

    HeadlessAudioOutput() { played_.reserve(kPlayedKept); }

    VoiceId Start(const Voice& voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

    // The voices as they were started, oldest first; once the record is
    // full, its older half is dropped.
    const std::vector<Voice>& played() const { return played_; }
    // Voices still sounding, with their current level, oldest first. A list
    // rather than a map, so starting a voice reuses its storage.
    const std::vector<std::pair<VoiceId, Voice>>& sounding() const { return sounding_; }
    void ClearPlayed() { played_.clear(); }

private:
    VoiceId nextId_ = 1;
    std::vector<Voice> played_;
    std::vector<std::pair<VoiceId, Voice>> sounding_;
};

}  // namespace engine
