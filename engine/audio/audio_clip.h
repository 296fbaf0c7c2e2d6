#pragma once
// A sound asset, listed by name in data/audio_clips.json. Headless runs only
// need its length, to know when a voice playing it has finished.
#include <string>

#include "engine/content/field_codec.h"

namespace engine {

struct AudioClip {
    static constexpr const char* kAssetFile = "data/audio_clips.json";

    std::string name;
    // Seconds at pitch 1; a negative length reads as 0.
    float length = 0.0f;

    const std::string& AssetName() const { return name; }
    float Duration() const { return length > 0.0f ? length : 0.0f; }
    static void DeclareFields(FieldTable<AudioClip>& f);
};

}  // namespace engine
