#pragma once
// The localization tables: every text shown by key, in every language the
// content holds. English comes from data/texts.json (the list of keys);
// each other language is a file data/texts/<Language>.json mapping keys to
// texts. The tables are read on first use.
//
// The current language is set by name. A name the tables do not hold is
// kept as the current name, and lookups then give English; a key missing in
// the current language also gives its English text. Every change of the
// current language is announced to the listeners (the texts shown by key).
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/listeners.h"

namespace engine {

class TextEntry;

class Localization : public Service {
public:
    static constexpr const char* kBaseLanguage = "English";
    static constexpr const char* kLanguageFolder = "data/texts";

    explicit Localization(Engine& engine) : Service(engine) {}

    // Reads the tables now; throws ContentLoadError naming a bad file.
    void Load();
    const std::string& language() const { return language_; }
    // Sets the current language and notifies the listeners.
    void SetLanguage(const std::string& name);
    bool HasLanguage(const std::string& name);
    // The languages the tables hold, English first, then by name.
    std::vector<std::string> Languages();

    // The key's text in the current language; English when that language
    // lacks it; the key itself when no language has it.
    std::string Lookup(std::string_view key);
    // The same for an entry, which may carry texts of its own.
    const std::string& Lookup(const TextEntry& entry);
    // The key's text in `language`, or nullptr when that table lacks it.
    const std::string* Find(const std::string& language, std::string_view key);

    Listeners<> onLanguageChanged;

private:
    // Looked up by a view of the key, so a lookup builds no string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    void LoadLanguageFile(const std::string& language, const std::string& file);

    bool loaded_ = false;
    std::string language_ = kBaseLanguage;
    std::map<std::string, Table> tables_;
};

}  // namespace engine
