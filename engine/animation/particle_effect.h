#pragma once
// A particle effect. Headless it is a playing flag and a play count; a
// non-looping effect stops by itself once its duration has passed.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

class ParticleEffect : public Component {
public:
    float duration = 1.0f;
    bool looping = false;
    bool playOnWake = false;

    // Starts over from the beginning, also while already playing.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    float elapsed() const { return elapsed_; }

    static void DeclareFields(FieldTable<ParticleEffect>& f);

protected:
    void Wake() override;
    void Update() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace engine
