/*
 * Ties one button to the shared language choice. Pressing it sets the language on the manager and
 * raises the change event; each enabled item, normally the pressed one too, then compares the new
 * name with its own and scales its mark. Start makes the same comparison with the stored name, so
 * the marks are right before any change.
 */
#include "game/controllers/language_item.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/managers/audio_manager.h"
#include "game/managers/language_manager.h"
#include "game/utilities/events.h"
#include "game/vibration.h"

namespace game {

REGISTER_COMPONENT(LanguageItem);

void LanguageItem::DeclareFields(engine::FieldTable<LanguageItem>& f)
{
    f("language", &LanguageItem::language);
    f("checkImage", &LanguageItem::checkImage);
    f("defaultLanguage", &LanguageItem::defaultLanguage);
}

void LanguageItem::DeclareMethods(engine::MethodTable<LanguageItem>& m)
{
    m("ChangeLanguage", &LanguageItem::ChangeLanguage);
}

void LanguageItem::OnEnabled() { Events::ChangeLanguageEvent.Add(this, &LanguageItem::LanguageChanged); }

void LanguageItem::OnDisabled() { Events::ChangeLanguageEvent.Remove(this, &LanguageItem::LanguageChanged); }

void LanguageItem::Start()
{
    // Until a choice is stored, defaultLanguage stands in for it. Items that disagree on that
    // default could show two marks or none.
    ShowCheck(engine().Get<engine::Prefs>().GetString(LanguageKey, defaultLanguage));
}

void LanguageItem::ChangeLanguage()
{
    if (!LanguageManager::Instance) {
        engine().Get<engine::Device>().Log("No language manager: " + language + " is not set");
        return;
    }
    // Set before the event is raised, so a listener that asks the manager does not find the old
    // language.
    LanguageManager::Instance->SetLanguage(language);
    Events::ChangeLanguageEvent.Raise(language);
}

void LanguageItem::LanguageChanged(const std::string& name)
{
    ShowCheck(name);
    Vibration::Vibrate(kHeavyPulse);
    if (AudioManager::Instance) AudioManager::Instance->PlayPanelSound();
}

void LanguageItem::ShowCheck(const std::string& current)
{
    if (checkImage) engine::ScaleTo(*checkImage, current == language ? 1.0f : 0.0f, kCheckSeconds);
}

}  // namespace game
