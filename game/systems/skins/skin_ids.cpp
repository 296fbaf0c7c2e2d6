/*
 * Builds look ids and keys and turns a stored id back into a list index.
 */
#include "game/systems/skins/skin_ids.h"

#include <limits>

namespace game {

int SkinId(SkinTypes slot, int index)
{
    const std::string digits = std::to_string(static_cast<int>(slot)) + std::to_string(index);
    // Read as long long because slot 4 with index 2147483647 gives 42147483647, past int; such an
    // id becomes 0.
    const long long id = std::stoll(digits);
    return id > std::numeric_limits<int>::max() ? 0 : static_cast<int>(id);
}

std::string SkinKey(SkinTypes slot, int id) { return std::string(engine::EnumName(slot)) + "_" + std::to_string(id); }

int SkinIndexOf(SkinTypes slot, int id)
{
    if (slot == SkinTypes::Head) return id;
    const std::string digits = std::to_string(id);
    if (id < 0 || digits.size() < 2) return 0;
    return std::stoi(digits.substr(1));
}

}  // namespace game
