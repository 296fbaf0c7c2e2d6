/*
 * Ties a clip's name and length to their content keys.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

void AudioClip::DeclareFields(FieldTable<AudioClip>& f)
{
    f("name", &AudioClip::name);
    f("length", &AudioClip::length);
}

}  // namespace engine
