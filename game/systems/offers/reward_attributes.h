#pragma once
// What an offer zone offers: the reward identifier (also the key of the
// panel's title), the description, the picture, how long a timed reward lasts
// and its ticket price.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/ui/sprite.h"

namespace game {

struct RewardAttributes {
    std::string title;
    // A text key, or a ready-made text shown as it stands.
    std::string description;
    const engine::Sprite* icon = nullptr;
    // Seconds of a timed reward and of each extension.
    float duration = 0.0f;
    bool isGemUsable = false;
    int gemAmount = 0;
    std::string analyticKey;

    static void DeclareFields(engine::FieldTable<RewardAttributes>& f);
};

}  // namespace game
