/*
 * Turns a POSIX locale string into an English language name by cutting it down to its language
 * code and looking that code up in a fixed table. The environment reader picks one variable and
 * passes its value to the same lookup, so an unset environment and an unlisted code both end as
 * "Unknown".
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fil", "Filipino"},
    {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tl", "Tagalog"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
}};

}  // namespace

std::string LanguageOfLocale(std::string_view locale)
{
    // Tested before the table, since "C" would be lower-cased to "c", which has no entry. The
    // prefix test covers forms such as "C.UTF-8".
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
    // "pt_BR.UTF-8" is cut at the underscore to "pt". Without a separator the search gives npos
    // and substr keeps the whole string.
    const size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [iso, name] : kLanguages)
        if (iso == code) return std::string(name);
    return "Unknown";
}

std::string SystemLanguageFromEnvironment()
{
    // The first non-empty variable decides even when its language is not in the table; a later one
    // is not tried then.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
    return "Unknown";
}

}  // namespace engine
