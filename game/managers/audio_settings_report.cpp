/*
 * Adds the "settings" member to the report. Stored preferences supply the first values, and those
 * are then overridden by a started, complete panel's widgets and by the game manager's vibration
 * flag. The listener volume is read from the audio service, so it shows what is applied and not
 * just what is chosen.
 */
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/managers/audio_settings_manager.h"
#include "game/managers/game_manager.h"
#include "game/report/report.h"

namespace game {

namespace {

// Requires started() because a panel's widgets hold their authored values until Start has restored
// the stored ones. Returns the first such panel, or null.
const AudioSettingsManager* LiveSettingsPanel(const engine::Engine& e)
{
    for (const engine::Component* c : e.components())
        if (const auto* panel = dynamic_cast<const AudioSettingsManager*>(c); panel && panel->started()) return panel;
    return nullptr;
}

// The panel as the player sees it: shown while its window is, at the
// window's current scale.
void WritePanel(nlohmann::json& settings, const AudioSettingsManager* manager)
{
    const engine::Transform* root = manager && manager->panel ? manager->panel.get() : nullptr;
    const engine::Transform* window = root && root->childCount() > 1 ? root->GetChild(1) : nullptr;
    // Checks the whole parent chain, so a window under a hidden root counts as closed even if it
    // is active itself.
    settings["panelOpen"] = window && window->object().activeInHierarchy();
    settings["windowScale"] = window ? window->localScale().x : 0.0f;
}

// The settings in effect: the panel's widgets once it has restored them,
// otherwise what is stored.
void WriteSettings(nlohmann::json& report)
{
    // Without a current engine the report gets no "settings" member at all.
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& e = engine::Engine::Current();
    auto& prefs = e.Get<engine::Prefs>();
    float music = prefs.GetFloat(AudioSettingsManager::kMusicVolumeKey, 1.0f);
    float sfx = prefs.GetFloat(AudioSettingsManager::kSfxVolumeKey, 1.0f);
    bool soundOn = prefs.GetInt(AudioSettingsManager::kSoundOnKey, 1) == 1;
    bool vibrationOn = prefs.GetInt(AudioSettingsManager::kVibrationOnKey, 1) == 1;
    const AudioSettingsManager* panel = LiveSettingsPanel(e);
    // A panel can have started and still lack widgets, as its Start returns early in that case;
    // Validate guards the dereferences below.
    if (panel && panel->Validate().empty()) {
        music = panel->musicVolumeSlider->value();
        sfx = panel->sfxVolumeSlider->value();
        soundOn = panel->soundToggle->isOn();
    }
    // Vibration comes from the flag on the game manager, not from the panel's switch.
    if (GameManager::Instance) vibrationOn = GameManager::Instance->isVibrationOn;
    report["settings"] = {{"musicVolume", music},
                          {"sfxVolume", sfx},
                          {"soundOn", soundOn},
                          {"vibrationOn", vibrationOn},
                          {"listenerVolume", e.Get<engine::Audio>().listenerVolume()}};
    WritePanel(report["settings"], panel);
}

const ReportSection section(&WriteSettings);

}  // namespace

}  // namespace game
