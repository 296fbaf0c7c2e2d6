#include "engine/ui/localized_text.h"

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(LocalizedText);

namespace {
const std::string kShownLanguage = "English";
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

std::string LookUpText(Content& content, const std::string& key)
{
    const TextEntry* entry = content.Asset<TextEntry>(key);
    return entry ? entry->In(kShownLanguage) : key;
}

void LocalizedText::DeclareFields(FieldTable<LocalizedText>& f) { f("key", &LocalizedText::key); }

void LocalizedText::Start()
{
    if (auto* text = GetComponent<Text>(); text && key) text->SetText(key->In(kShownLanguage));
}

}  // namespace engine
