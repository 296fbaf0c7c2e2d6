/*
 * Keeps music going by choosing a random clip at start and another whenever the source is found
 * not playing. No record of the last clip is kept, so the same one can repeat.
 */
#include "game/managers/background_music_manager.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"

namespace game {

REGISTER_COMPONENT(BackgroundMusicManager);

void BackgroundMusicManager::DeclareFields(engine::FieldTable<BackgroundMusicManager>& f)
{
    f("musicClips", &BackgroundMusicManager::musicClips);
    f("audioSource", &BackgroundMusicManager::audioSource);
}

std::string BackgroundMusicManager::Validate() const
{
    if (!audioSource) return "audioSource is not set";
    // An empty list passes; PlayRandomTrack then returns without playing.
    for (const engine::AudioClip* clip : musicClips)
        if (!clip) return "musicClips holds an empty entry";
    return {};
}

void BackgroundMusicManager::Start() { PlayRandomTrack(); }

void BackgroundMusicManager::Update()
{
    if (audioSource && !audioSource->isPlaying()) PlayRandomTrack();
}

void BackgroundMusicManager::PlayRandomTrack()
{
    if (musicClips.empty() || !audioSource) return;
    // Relies on Range leaving out its upper bound: three clips must give 0 to 2.
    const int index = engine().Get<engine::Random>().Range(0, static_cast<int>(musicClips.size()));
    audioSource->clip = musicClips[static_cast<size_t>(index)];
    audioSource->Play();
}

}  // namespace game
