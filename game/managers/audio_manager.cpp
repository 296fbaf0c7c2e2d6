/*
 * Plays each named effect through PlayEffect, which puts the clip on the AudioSource of the same
 * object and starts it. The source is looked up at start and cached, or earlier if an effect is
 * asked for first.
 */
#include "game/managers/audio_manager.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(AudioManager);

void AudioManager::DeclareFields(engine::FieldTable<AudioManager>& f)
{
    f("cash", &AudioManager::cash);
    f("itemDrop", &AudioManager::itemDrop);
    f("newArea", &AudioManager::newArea);
    f("loot", &AudioManager::loot);
    f("drop", &AudioManager::drop);
    f("client", &AudioManager::client);
    f("slap", &AudioManager::slap);
    f("panelSound", &AudioManager::panelSound);
}

std::string AudioManager::Validate() const
{
    // An empty string means the component is valid.
    return GetComponent<engine::AudioSource>() ? std::string() : "needs an AudioSource on the same object";
}

void AudioManager::Wake() { Instance.Reset(this); }

void AudioManager::Start() { _audioSource.Reset(GetComponent<engine::AudioSource>()); }

void AudioManager::PlayEffect(const engine::AudioClip* clip)
{
    // An effect asked for before the first frame still finds the source.
    if (!_audioSource) _audioSource.Reset(GetComponent<engine::AudioSource>());
    // With no source on the object the effect is silently dropped.
    if (!_audioSource) return;
    _audioSource->clip = clip;
    _audioSource->Play();
}

}  // namespace game
