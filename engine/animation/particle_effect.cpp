/*
 * Keeps a playing flag and a clock that runs only while the flag is set, and counts plays,
 * restarts included.
 */
#include "engine/animation/particle_effect.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"

namespace engine {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::DeclareFields(FieldTable<ParticleEffect>& f)
{
    f("duration", &ParticleEffect::duration);
    f("looping", &ParticleEffect::looping);
    f("playOnWake", &ParticleEffect::playOnWake);
}

void ParticleEffect::Wake()
{
    if (playOnWake) Play();
}

void ParticleEffect::Play()
{
    playing_ = true;
    elapsed_ = 0.0f;
    ++playCount_;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Update()
{
    if (!playing_) return;
    elapsed_ += engine().time().deltaTime;
    // The elapsed time stays readable after the end; a duration of 0 ends the effect on its first
    // update.
    if (!looping && elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
