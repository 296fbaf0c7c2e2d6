#pragma once
// The scene's description of one calendar day: a normal and a premium
// reward, each a catalogue item that goes into the inventory or is used at
// once, with the amount the inventory gets (also the number the cell shows).
#include <string>

#include "engine/content/field_codec.h"
#include "game/utilities/shared_types.h"

namespace game {

struct DailyReward {
    std::string icon;
    // None grants nothing; the reward is still marked claimed.
    const ItemData* itemData = nullptr;

    static void DeclareFields(engine::FieldTable<DailyReward>& f);
};

struct DailyRewardData {
    DailyReward normalReward;
    bool isNormalInventoryItem = true;
    int normalItemAmount = 0;
    DailyReward premiumReward;
    bool isPremiumInventoryItem = true;
    int premiumItemAmount = 0;

    static void DeclareFields(engine::FieldTable<DailyRewardData>& f);
};

}  // namespace game
