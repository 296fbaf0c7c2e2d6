/*
 * Chooses the language at start and passes it to the localization service. Both the start path and
 * a later SetLanguage go through Apply, so the language on screen and the stored one change
 * together.
 */
#include "game/managers/language_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/localization.h"
#include "game/utilities/persistent_instance.h"

namespace game {

REGISTER_COMPONENT(LanguageManager);

void LanguageManager::DeclareFields(engine::FieldTable<LanguageManager>& f)
{
    f("defaultLanguage", &LanguageManager::defaultLanguage);
}

void LanguageManager::Wake()
{
    // A copy that fails to claim the instance stops here and touches neither the texts nor the
    // stored choice.
    if (!ClaimPersistentInstance(Instance, *this)) return;
    LoadLanguage();
}

// The comparison is exact and case-sensitive: "French" is returned as it is, while an unlisted
// "Japanese" gives defaultLanguage.
std::string LanguageManager::LanguageForDevice(const std::string& deviceLanguage) const
{
    if (std::find(kSupportedLanguages.begin(), kSupportedLanguages.end(), deviceLanguage) != kSupportedLanguages.end())
        return deviceLanguage;
    if (deviceLanguage == "Tagalog") return "Filipino";
    return defaultLanguage;
}

void LanguageManager::LoadLanguage()
{
    // A stored name is used as it stands: only this manager writes it.
    std::string language = engine().Get<engine::Prefs>().GetString(LanguageKey);
    // Empty means no choice is stored yet. Apply stores the result below, so the next start skips
    // the device check.
    if (language.empty()) {
        const std::string& device = engine().Get<engine::Device>().systemLanguage();
        Log("Detected Device Language: " + device);
        language = LanguageForDevice(device);
    }
    // The texts are loaded before Apply selects a language among them.
    engine().Get<engine::Localization>().Load();
    Apply(language);
    Log("Loaded Language: " + language);
}

void LanguageManager::SetLanguage(const std::string& language)
{
    Apply(language);
    Log("Language changed to: " + language);
}

void LanguageManager::Apply(const std::string& language)
{
    engine().Get<engine::Localization>().SetLanguage(language);
    auto& prefs = engine().Get<engine::Prefs>();
    prefs.SetString(LanguageKey, language);
    prefs.Save();
}

void LanguageManager::Log(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

}  // namespace game
