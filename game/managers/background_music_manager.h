#pragma once
// Keeps music going: whenever the music source is silent it plays a track
// picked at random (the same one may come twice in a row). An empty track
// list plays nothing.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class BackgroundMusicManager : public engine::Component {
public:
    std::vector<const engine::AudioClip*> musicClips;
    engine::Ref<engine::AudioSource> audioSource;

    static void DeclareFields(engine::FieldTable<BackgroundMusicManager>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayRandomTrack();
};

}  // namespace game
