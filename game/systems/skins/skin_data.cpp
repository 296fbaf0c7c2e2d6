#include "game/systems/skins/skin_data.h"

#include <algorithm>

#include "engine/storage/json_file.h"

namespace game {

namespace {

template <class K, class V>
void CutToShorter(std::vector<K>& keys, std::vector<V>& values)
{
    const size_t n = std::min(keys.size(), values.size());
    keys.resize(n);
    values.resize(n);
}

}  // namespace

void SkinData::PairUp()
{
    CutToShorter(purchasedSkinKeys, purchasedSkinValues);
    CutToShorter(equippedSkinKeys, equippedSkinValues);
    CutToShorter(adsWatchedKeys, adsWatchedValues);
}

void from_json(const nlohmann::json& j, SkinData& data)
{
    engine::ReadMember(j, "purchasedSkinKeys", data.purchasedSkinKeys);
    engine::ReadMember(j, "purchasedSkinValues", data.purchasedSkinValues);
    engine::ReadMember(j, "equippedSkinKeys", data.equippedSkinKeys);
    engine::ReadMember(j, "equippedSkinValues", data.equippedSkinValues);
    engine::ReadMember(j, "adsWatchedKeys", data.adsWatchedKeys);
    engine::ReadMember(j, "adsWatchedValues", data.adsWatchedValues);
}

nlohmann::ordered_json ToJson(const SkinData& data)
{
    nlohmann::ordered_json j;
    j["purchasedSkinKeys"] = data.purchasedSkinKeys;
    j["purchasedSkinValues"] = data.purchasedSkinValues;
    j["equippedSkinKeys"] = data.equippedSkinKeys;
    j["equippedSkinValues"] = data.equippedSkinValues;
    j["adsWatchedKeys"] = data.adsWatchedKeys;
    j["adsWatchedValues"] = data.adsWatchedValues;
    return j;
}

}  // namespace game
