/*
 * Fetches a text by key from the engine and fills its numbered marks; the Localize that takes
 * values is a plain lookup followed by FormatText.
 */
#include "game/utilities/localize.h"

#include "engine/ui/localized_text.h"

namespace game {

std::string Localize(const std::string& key) { return engine::LookUpText(key); }

std::string Localize(const std::string& key, std::initializer_list<std::string_view> values)
{
    return FormatText(Localize(key), values);
}

std::string FormatText(std::string text, std::initializer_list<std::string_view> values)
{
    size_t index = 0;
    for (std::string_view value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Searching on from behind the inserted value keeps a value that holds its own mark from
        // being replaced without end.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace game
