#pragma once
// The settings panel: music and effects volume sliders (0..1) and the sound
// and vibration switches. Every change is applied at once (mixer levels in
// decibels, the listener volume, the game manager's vibration flag) and
// stored in the preferences; at start the stored settings are restored.
//
// The panel's child 0 is the backdrop, child 1 the window and any later
// child another part of the window (the language buttons). The panel is
// this object unless `panel` names another: a panel that starts hidden would
// otherwise restore nothing until it is first opened. Opening shows a hidden
// panel root; closing hides the backdrop and the window's parts only.
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace game {

// Slider value to mixer level: 0 is silence (-80 dB); otherwise -40 dB up
// to 0.1, rising with log10 to 0 dB at 1.
float SliderToDecibels(float sliderValue);

class AudioSettingsManager : public engine::Component {
public:
    static constexpr std::string_view kMusicVolumeKey = "MusicVolume";
    static constexpr std::string_view kSfxVolumeKey = "SFXVolume";
    static constexpr std::string_view kSoundOnKey = "SoundOn";
    static constexpr std::string_view kVibrationOnKey = "VibrationOn";

    engine::AudioMixer* audioMixer = nullptr;
    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> sfxVolumeSlider;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Transform> panel;

    void OnPanelOpened();
    void OnPanelClosed();
    void LoadVolumeSettings();

    static void DeclareFields(engine::FieldTable<AudioSettingsManager>& f);
    static void DeclareMethods(engine::MethodTable<AudioSettingsManager>& m);
    std::string Validate() const override;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void SetMusicVolume(float sliderValue);
    void SetSFXVolume(float sliderValue);
    void SetSound(bool isOn);
    void SetVibration(bool isOn);

    void SetVolume(std::string_view parameter, float sliderValue);
    void RestoreVolume(std::string_view key, engine::Slider& slider, void (AudioSettingsManager::*apply)(float));
    // The stored switch state, or on (and stored so) at the first start.
    void RestoreSwitch(std::string_view key, engine::Toggle& toggle);
    void ApplyListenerVolume(bool soundOn);
    void ApplyVibration(bool vibrationOn);
    engine::Transform& PanelRoot() const;
};

}  // namespace game
