#pragma once
// The device's language name, as the platform spells it ("German",
// "Tagalog", "Japanese"), read from a POSIX locale such as "de_DE.UTF-8".
#include <string>
#include <string_view>

namespace engine {

// The language of `locale`: "English" for "C" and "POSIX", "Unknown" for a
// language code it does not know or no locale at all.
std::string LanguageOfLocale(std::string_view locale);
// From LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty.
std::string SystemLanguageFromEnvironment();

}  // namespace engine
