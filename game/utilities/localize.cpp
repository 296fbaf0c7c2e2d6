#include "game/utilities/localize.h"

#include "engine/ui/localized_text.h"

namespace game {

std::string Localize(const std::string& key) { return engine::LookUpText(key); }

}  // namespace game
