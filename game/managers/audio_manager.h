#pragma once
// The game's sound effects, all on one shared source: each effect cuts off
// the one before it, and of two in the same frame only the second is heard.
// The last manager to wake is the Instance; it reads empty once its object
// is gone, so callers check it.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> Instance;

    const engine::AudioClip* cash = nullptr;
    const engine::AudioClip* itemDrop = nullptr;
    const engine::AudioClip* newArea = nullptr;
    const engine::AudioClip* loot = nullptr;
    const engine::AudioClip* drop = nullptr;
    const engine::AudioClip* client = nullptr;
    const engine::AudioClip* slap = nullptr;
    const engine::AudioClip* panelSound = nullptr;

    void Cash() { PlayEffect(cash); }
    void ItemDrop() { PlayEffect(itemDrop); }
    void NewArea() { PlayEffect(newArea); }
    void Loot() { PlayEffect(loot); }
    void Drop() { PlayEffect(drop); }
    void Client() { PlayEffect(client); }
    void Slap() { PlayEffect(slap); }
    void PlayPanelSound() { PlayEffect(panelSound); }

    static void DeclareFields(engine::FieldTable<AudioManager>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    void PlayEffect(const engine::AudioClip* clip);

    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
