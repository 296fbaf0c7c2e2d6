/*
 * Looks up mixer groups in two ways: by exposed parameter, to set or read a level in decibels, and
 * by group name, to get the linear gain that sources multiply into their volume. The codec at the
 * end turns a mixer name in content into a pointer to the loaded asset.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::DeclareFields(FieldTable<AudioMixerGroup>& f)
{
    f("name", &AudioMixerGroup::name);
    f("parameter", &AudioMixerGroup::parameter);
    f("volume", &AudioMixerGroup::volume);
}

void AudioMixer::DeclareFields(FieldTable<AudioMixer>& f)
{
    f("name", &AudioMixer::name);
    f("groups", &AudioMixer::groups);
}

// An empty parameter marks a group as not exposed, so an empty name finds nothing. The first of
// several matches wins.
AudioMixerGroup* AudioMixer::FindParameter(std::string_view parameter)
{
    for (AudioMixerGroup& g : groups)
        if (!g.parameter.empty() && g.parameter == parameter) return &g;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    AudioMixerGroup* group = FindParameter(parameter);
    if (!group || !std::isfinite(decibels)) return false;
    group->volume = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const
{
    for (const AudioMixerGroup& g : groups)
        if (!g.parameter.empty() && g.parameter == parameter) {
            decibels = g.volume;
            return true;
        }
    return false;
}

bool AudioMixer::HasGroup(std::string_view group) const
{
    return std::any_of(groups.begin(), groups.end(), [group](const AudioMixerGroup& g) { return g.name == group; });
}

float AudioMixer::GroupGain(std::string_view group) const
{
    for (const AudioMixerGroup& g : groups)
        if (g.name == group) return DecibelsToGain(g.volume);
    return 1.0f;
}

float DecibelsToGain(float decibels)
{
    // The formula alone would give 0.0001 at -80 dB, not silence. Above the floor, -20 dB gives
    // 0.1, 0 dB gives 1 and 20 dB gives 10.
    if (decibels <= AudioMixer::kMinDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

void FieldCodec<AudioMixer*>::Read(const Json& j, AudioMixer*& out, LoadContext& ctx)
{
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    // A value of the wrong type leaves the reference as it was, while an unknown name sets it to
    // null.
    if (!j.is_string()) {
        ctx.Error(std::string("expected the name of an entry of ") + AudioMixer::kAssetFile);
        return;
    }
    const std::string wanted = j.get<std::string>();
    out = nullptr;
    // The pointer is borrowed from the content service. The loop runs to the end, so the last of
    // duplicate names wins.
    for (const auto& mixer : Engine::Current().Get<Content>().Assets<AudioMixer>())
        if (mixer->name == wanted) out = mixer.get();
    if (!out) ctx.Error("no entry \"" + wanted + "\" in " + AudioMixer::kAssetFile);
}

}  // namespace engine
