#include "engine/ui/localization.h"

#include <algorithm>

#include "engine/ui/localized_text.h"

namespace engine {

void Localization::SetLanguage(std::string language)
{
    if (language == language_) return;
    language_ = std::move(language);
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
        const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                [&l](const Listener& now) { return now.owner == l.owner; });
        if (stillListening) l.onChanged();
    }
}

const std::string& Localization::Lookup(const TextEntry& entry) const { return entry.In(language_); }

void Localization::Listen(const void* owner, std::function<void()> onChanged)
{
    listeners_.push_back({owner, std::move(onChanged)});
}

void Localization::Unlisten(const void* owner)
{
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

}  // namespace engine
