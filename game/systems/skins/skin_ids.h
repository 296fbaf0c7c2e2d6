#pragma once
// How looks are named. A look's id is its slot's number followed by its index
// in the slot's list, read as one number (Head 5 is 5, Beard 3 is 23, Pants 12
// is 412); 0 is always the default look. Its key is the slot's name, "_" and
// the id ("Beard_23"): it keys purchases and ad progress.
#include <array>
#include <string>

#include "engine/content/field_codec.h"
#include "game/utilities/shared_types.h"

namespace game {

enum class SkinPaymentType { Money = 0, Gem = 1, Ad = 2, Store = 3, Free = 4 };

constexpr int kSkinSlotCount = 5;

int SkinId(SkinTypes slot, int index);
std::string SkinKey(SkinTypes slot, int id);
// The index in the slot's list a stored id names; 0 (the default) for a
// one-digit id of any slot but Head.
int SkinIndexOf(SkinTypes slot, int id);

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::SkinPaymentType> {
    static constexpr std::array names{"Money", "Gem", "Ad", "Store", "Free"};
};
}  // namespace engine
