/*
 * Binds texts to keys: the asset entries that hold them, and the component that writes the
 * looked-up text into the Text beside it. LocalizedText listens for language changes only between
 * OnEnabled and OnDisabled, and both ends must stay paired.
 */
#include "engine/ui/localized_text.h"

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(LocalizedText);

namespace {
// In() returns a reference, so the empty result needs storage that outlives the call.
const std::string kNoText;
}  // namespace

void Translation::DeclareFields(FieldTable<Translation>& f)
{
    f("language", &Translation::language);
    f("text", &Translation::text);
}

void TextEntry::DeclareFields(FieldTable<TextEntry>& f)
{
    f("key", &TextEntry::key);
    f("texts", &TextEntry::texts);
}

const std::string& TextEntry::In(const std::string& language) const
{
    for (const Translation& t : texts)
        if (t.language == language) return t.text;
    return texts.empty() ? kNoText : texts.front().text;
}

std::string LookUpText(const std::string& keyOrText)
{
    return Engine::Current().Get<Localization>().Lookup(keyOrText);
}

void LocalizedText::DeclareFields(FieldTable<LocalizedText>& f) { f("key", &LocalizedText::key); }

void LocalizedText::Refresh()
{
    // Does nothing without a Text on the object or without a key.
    if (auto* text = GetComponent<Text>(); text && key) text->SetText(engine().Get<Localization>().Lookup(*key));
}

// On the first enabling started() is still false and the text is left to Start().
void LocalizedText::OnEnabled()
{
    engine().Get<Localization>().onLanguageChanged.Add(this, [this] { Refresh(); });
    // A change made while this was disabled shows now.
    if (started()) Refresh();
}

void LocalizedText::Start() { Refresh(); }

// The listener captures this, so it must not stay in the list after the component is gone.
void LocalizedText::OnDisabled() { engine().Get<Localization>().onLanguageChanged.RemoveAllOf(this); }

}  // namespace engine
