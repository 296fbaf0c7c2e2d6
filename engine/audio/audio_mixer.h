#pragma once
// A mixer, listed by name in data/audio_mixers.json: output groups whose
// levels are exposed as named parameters in decibels. Sources route to a
// group; a level change reaches their voices by the end of the frame.
//
// Each engine loads its own copy of the asset, so levels set at run time
// last for that run only; the game stores what it wants to keep.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"

namespace engine {

struct AudioMixerGroup {
    std::string name;
    // The exposed parameter name of this group's level.
    std::string parameter;
    float volume = 0.0f;  // dB

    static void DeclareFields(FieldTable<AudioMixerGroup>& f);
};

class AudioMixer {
public:
    static constexpr const char* kAssetFile = "data/audio_mixers.json";
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    std::string name;
    std::vector<AudioMixerGroup> groups;

    const std::string& AssetName() const { return name; }

    // False for a name the mixer does not expose or a non-finite level;
    // levels are clamped to [kMinDecibels, kMaxDecibels].
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    bool HasGroup(std::string_view group) const;
    // Linear gain of a group; 1 for a group the mixer does not have.
    float GroupGain(std::string_view group) const;

    static void DeclareFields(FieldTable<AudioMixer>& f);

private:
    AudioMixerGroup* FindParameter(std::string_view parameter);
};

// The mixer floor is silence; above it, 20 dB per factor of ten.
float DecibelsToGain(float decibels);

// Components hold a mixer they may change, so the reference is not const.
template <>
struct FieldCodec<AudioMixer*> {
    static void Read(const Json& j, AudioMixer*& out, LoadContext& ctx);
    static Json Write(const AudioMixer* m) { return m ? Json(m->name) : Json(nullptr); }
};

}  // namespace engine
