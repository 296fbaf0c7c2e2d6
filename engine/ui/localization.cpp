/*
 * Fills one table of texts per language and answers lookups from them. Load reads the English
 * entries first, then their inline translations, then the language files, so later sources
 * overwrite earlier ones. The public queries reach Load themselves, directly or through Find, so
 * callers need not load first. SetLanguage changes only the name that lookups start from and then
 * tells the listeners.
 */
#include "engine/ui/localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/ui/localized_text.h"

namespace engine {

void Localization::Load()
{
    if (loaded_) return;
    Content& content = engine().Get<Content>();
    // Creates the English table even when there is no text file, so HasLanguage finds it. The
    // reference stays valid while other languages are added, because std::map does not move its
    // elements.
    Table& english = tables_[kBaseLanguage];
    if (content.Exists(TextEntry::kAssetFile))
        for (const auto& entry : content.Assets<TextEntry>()) {
            english[entry->key] = entry->In(kBaseLanguage);
            // An entry may carry other languages inline; the language files win over them.
            for (const Translation& t : entry->texts) tables_[t.language].emplace(entry->key, t.text);
        }

    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(content.root() / kLanguageFolder, ec))
        if (item.path().extension() == ".json") files.push_back(item.path().filename().string());
    // Directory order is unspecified; sorting makes the load order, and so which bad file is
    // reported first, the same everywhere.
    std::sort(files.begin(), files.end());
    for (const std::string& name : files)
        LoadLanguageFile(std::filesystem::path(name).stem().string(), std::string(kLanguageFolder) + "/" + name);
    // Set last, so a load that throws is tried again at the next use.
    loaded_ = true;
}

void Localization::LoadLanguageFile(const std::string& language, const std::string& file)
{
    const Json& j = engine().Get<Content>().File(file);
    LoadContext ctx;
    ctx.file = file;
    if (!j.is_object()) ctx.Error("expected an object of texts by key");
    else
        for (const auto& [key, text] : j.items()) {
            ctx.object = key;
            if (!text.is_string()) ctx.Error("expected a text");
            else tables_[language][key] = text.get<std::string>();
        }
    // Thrown after the loop, so one error lists all the bad keys of the file; its good texts are
    // already in the table by then.
    if (!ctx.errors.empty()) throw ContentLoadError(ctx.errors);
}

void Localization::SetLanguage(const std::string& name)
{
    Load();
    if (!tables_.contains(name))
        engine().Get<Device>().Log("No texts in " + name + "; showing " + kBaseLanguage + " texts");
    // Stored before notifying, because listeners such as LocalizedText look their text up again
    // during the call.
    language_ = name;
    onLanguageChanged.Notify();
}

bool Localization::HasLanguage(const std::string& name)
{
    Load();
    return tables_.contains(name);
}

std::vector<std::string> Localization::Languages()
{
    Load();
    std::vector<std::string> names{kBaseLanguage};
    for (const auto& [name, table] : tables_)
        if (name != kBaseLanguage) names.push_back(name);
    return names;
}

// The pointer leads into the table itself, so it costs no copy.
const std::string* Localization::Find(const std::string& language, std::string_view key)
{
    Load();
    const auto table = tables_.find(language);
    if (table == tables_.end()) return nullptr;
    const auto text = table->second.find(key);
    return text == table->second.end() ? nullptr : &text->second;
}

std::string Localization::Lookup(std::string_view key)
{
    if (const std::string* text = Find(language_, key)) return *text;
    if (const std::string* text = Find(kBaseLanguage, key)) return *text;
    return std::string(key);
}

const std::string& Localization::Lookup(const TextEntry& entry)
{
    // The fallback is the entry's own text, not the English table: In() gives its text for the
    // language, else its first one. The reference belongs to the table or the entry.
    if (const std::string* text = Find(language_, entry.key)) return *text;
    return entry.In(language_);
}

}  // namespace engine
