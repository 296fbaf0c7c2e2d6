#include "game/utilities/localize.h"

#include "engine/content/content.h"
#include "engine/ui/localized_text.h"

namespace game {

namespace {
const std::string kShownLanguage = "English";
}

std::string Localize(const std::string& key)
{
    const engine::TextEntry* entry = engine::Engine::Current().Get<engine::Content>().Asset<engine::TextEntry>(key);
    return entry ? entry->In(kShownLanguage) : key;
}

}  // namespace game
