/*
 * Connects the settings widgets to the mixer, the listener volume, the vibration flag and the
 * preferences. Start attaches the listeners and then restores stored values; from then on each
 * widget change goes through a Set method that both stores and applies it. The Apply methods only
 * apply, so restoring can use them without another write. The panel open and close methods work on
 * the child transforms alone and touch no setting.
 */
#include "game/managers/audio_settings_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/tweens/tween.h"
#include "game/managers/game_manager.h"

namespace game {

REGISTER_COMPONENT(AudioSettingsManager);

namespace {
constexpr float kSilentDecibels = -80.0f;
constexpr float kQuietestDecibels = -40.0f;
constexpr float kWindowStartScale = 0.1f;
constexpr float kWindowOpenSeconds = 0.2f;
}  // namespace

float SliderToDecibels(float sliderValue)
{
    // Zero needs its own case: log10(0) is minus infinity, which the clamp below would turn into
    // -40 dB and not silence.
    if (sliderValue == 0.0f) return kSilentDecibels;
    // Maps the decade from 0.1 to 1 onto 0 to 1. For 0.5, log10 is about -0.301, so decades is
    // 0.699 and the result about -12 dB; 0.05 clamps to 0 and gives -40 dB.
    const float decades = std::clamp(std::log10(sliderValue) + 1.0f, 0.0f, 1.0f);
    return kQuietestDecibels - kQuietestDecibels * decades;
}

void AudioSettingsManager::DeclareFields(engine::FieldTable<AudioSettingsManager>& f)
{
    f("audioMixer", &AudioSettingsManager::audioMixer);
    f("musicVolumeSlider", &AudioSettingsManager::musicVolumeSlider);
    f("sfxVolumeSlider", &AudioSettingsManager::sfxVolumeSlider);
    f("soundToggle", &AudioSettingsManager::soundToggle);
    f("vibrationToggle", &AudioSettingsManager::vibrationToggle);
    f("panel", &AudioSettingsManager::panel);
}

void AudioSettingsManager::DeclareMethods(engine::MethodTable<AudioSettingsManager>& m)
{
    m("OnPanelOpened", &AudioSettingsManager::OnPanelOpened);
    m("OnPanelClosed", &AudioSettingsManager::OnPanelClosed);
}

// The panel field is not checked because it is optional: PanelRoot falls back to this object.
std::string AudioSettingsManager::Validate() const
{
    if (!audioMixer) return "audioMixer is not set";
    if (!musicVolumeSlider || !sfxVolumeSlider) return "both volume sliders must be set";
    if (!soundToggle || !vibrationToggle) return "both switches must be set";
    return {};
}

void AudioSettingsManager::Start()
{
    // Content loading refuses an incomplete panel; one built in code stays inert.
    if (!Validate().empty()) return;
    // Passing this as the owner is what lets OnDestroyed remove exactly these listeners. The
    // lambdas capture this, so one left behind would call into a destroyed component.
    musicVolumeSlider->AddListener(this, [this](float v) { SetMusicVolume(v); });
    sfxVolumeSlider->AddListener(this, [this](float v) { SetSFXVolume(v); });
    vibrationToggle->onValueChanged.Add(this, [this](bool on) { SetVibration(on); });
    soundToggle->onValueChanged.Add(this, [this](bool on) { SetSound(on); });
    LoadVolumeSettings();
}

void AudioSettingsManager::OnDestroyed()
{
    // Widgets outlive the panel when it goes first: take our listeners out.
    if (musicVolumeSlider) musicVolumeSlider->RemoveListeners(this);
    if (sfxVolumeSlider) sfxVolumeSlider->RemoveListeners(this);
    if (vibrationToggle) vibrationToggle->onValueChanged.RemoveAllOf(this);
    if (soundToggle) soundToggle->onValueChanged.RemoveAllOf(this);
}

// Dereferences the widgets and, through SetVolume, the mixer without checks, so it may only run
// once Validate has passed.
void AudioSettingsManager::LoadVolumeSettings()
{
    RestoreVolume(kMusicVolumeKey, *musicVolumeSlider, &AudioSettingsManager::SetMusicVolume);
    RestoreVolume(kSfxVolumeKey, *sfxVolumeSlider, &AudioSettingsManager::SetSFXVolume);
    RestoreSwitch(kSoundOnKey, *soundToggle);
    // A restored state that matches the switch raises no change: apply it anyway.
    ApplyListenerVolume(soundToggle->isOn());
    RestoreSwitch(kVibrationOnKey, *vibrationToggle);
    ApplyVibration(vibrationToggle->isOn());
}

void AudioSettingsManager::RestoreVolume(std::string_view key, engine::Slider& slider,
                                         void (AudioSettingsManager::*apply)(float))
{
    auto& prefs = engine().Get<engine::Prefs>();
    // With nothing stored, the slider and mixer stay as they are and no default is written, unlike
    // RestoreSwitch.
    if (!prefs.HasKey(key)) return;
    // A value of another kind or a non-number is a corrupt entry: leave the slider as authored.
    const float stored = prefs.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // Must come before the clamp, which lets NaN through because every comparison with it is
    // false.
    if (std::isnan(stored)) return;
    const float value = std::clamp(stored, 0.0f, 1.0f);
    // The setter is then called directly, so the mixer gets its level whether or not the slider
    // reports a change. It also writes the clamped value back: a stored 1.7 becomes 1.
    slider.SetValue(value);
    (this->*apply)(value);
}

void AudioSettingsManager::RestoreSwitch(std::string_view key, engine::Toggle& toggle)
{
    auto& prefs = engine().Get<engine::Prefs>();
    if (prefs.HasKey(key)) {
        // Only a stored 1 means on; any other number reads as off.
        toggle.SetIsOn(prefs.GetInt(key, 0) == 1);
        return;
    }
    toggle.SetIsOn(true);
    prefs.SetInt(key, 1);
}

void AudioSettingsManager::SetMusicVolume(float sliderValue) { SetVolume(kMusicVolumeKey, sliderValue); }

void AudioSettingsManager::SetSFXVolume(float sliderValue) { SetVolume(kSfxVolumeKey, sliderValue); }

void AudioSettingsManager::SetVolume(std::string_view parameter, float sliderValue)
{
    // The same name serves as mixer parameter and preference key, so renaming one means renaming
    // both. The mixer gets decibels, while the preference keeps the slider position, which
    // RestoreVolume can use without converting back.
    audioMixer->SetFloat(parameter, SliderToDecibels(sliderValue));
    engine().Get<engine::Prefs>().SetFloat(parameter, sliderValue);
}

void AudioSettingsManager::SetSound(bool isOn)
{
    engine().Get<engine::Prefs>().SetInt(kSoundOnKey, isOn ? 1 : 0);
    ApplyListenerVolume(isOn);
}

void AudioSettingsManager::SetVibration(bool isOn)
{
    engine().Get<engine::Prefs>().SetInt(kVibrationOnKey, isOn ? 1 : 0);
    ApplyVibration(isOn);
}

void AudioSettingsManager::ApplyListenerVolume(bool soundOn)
{
    engine().Get<engine::Audio>().SetListenerVolume(soundOn ? 1.0f : 0.0f);
}

void AudioSettingsManager::ApplyVibration(bool vibrationOn)
{
    // Does nothing while there is no game manager; the stored preference is unaffected.
    if (GameManager::Instance) GameManager::Instance->isVibrationOn = vibrationOn;
}

engine::Transform& AudioSettingsManager::PanelRoot() const { return panel ? *panel : transform(); }

void AudioSettingsManager::OnPanelOpened()
{
    engine::Transform& root = PanelRoot();
    // Needs at least the backdrop and the window; with fewer children even a hidden root is left
    // as it is.
    if (root.childCount() < 2) return;
    root.object().SetActive(true);
    root.GetChild(0)->object().SetActive(true);
    // Starts at 1 because the backdrop appears at full size, while the other parts grow from 0.1
    // to 1.
    for (int i = 1; i < root.childCount(); ++i) {
        engine::Transform& part = *root.GetChild(i);
        // A quick reopen restarts the grow-in rather than running two at once.
        engine::KillTweensOf(&part);
        part.SetLocalScale(glm::vec3(kWindowStartScale));
        part.object().SetActive(true);
        engine::ScaleTo(part, 1.0f, kWindowOpenSeconds);
    }
}

void AudioSettingsManager::OnPanelClosed()
{
    engine::Transform& root = PanelRoot();
    if (root.childCount() < 2) return;
    // The root itself stays active.
    for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->object().SetActive(false);
}

}  // namespace game
