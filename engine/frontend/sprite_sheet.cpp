/*
 * Remembers the content last asked about and whether its sprite list exists, so repeated lookups
 * in one content skip the existence check.
 */
#include "engine/frontend/sprite_sheet.h"

#include "engine/content/content.h"
#include "engine/ui/sprite.h"

namespace engine::frontend {

const Sprite* SpriteSheet::Find(Content& content, const std::string& name)
{
    if (name.empty()) return nullptr;
    if (checked_ != &content) {
        checked_ = &content;
        present_ = content.Exists(Sprite::kAssetFile);
    }
    return present_ ? content.Asset<Sprite>(name) : nullptr;
}

}  // namespace engine::frontend
