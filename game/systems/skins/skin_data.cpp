/*
 * Converts the skin save record to and from JSON. Reading clamps the numbers but does not match
 * the lengths of the lists: a caller must run PairUp after from_json, before it uses an index
 * found in a key list on the value list. ToJson writes the lists back under the same names.
 */
#include "game/systems/skins/skin_data.h"

#include <algorithm>
#include <limits>

#include "engine/storage/json_file.h"
#include "game/utilities/stored_values.h"

namespace game {

namespace {

constexpr const char* kSkinFile = "skinData.json";

template <class K, class V>
void CutToShorter(std::vector<K>& keys, std::vector<V>& values)
{
    // With three keys and two values, n is 2 and the third key is dropped; the front part stays
    // matched.
    const size_t n = std::min(keys.size(), values.size());
    keys.resize(n);
    values.resize(n);
}

// A list of numbers, each clamped into [lowest, highest] and told with its place.
void ReadNumbers(const nlohmann::json& j, const char* name, std::vector<int>& out, int lowest, int highest)
{
    // An array to begin with, so a missing member gives an empty list instead of the wrong-type
    // error.
    nlohmann::json list = nlohmann::json::array();
    engine::ReadMember(j, name, list);
    if (!list.is_array()) engine::json_file_detail::ThrowWrongType(list, std::string("'") + name + "' must be a list");
    out.clear();
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(LoadSavedInt(list[i], kSkinFile, std::string(name) + "[" + std::to_string(i) + "]", lowest, highest));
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
    // The whole int range: a slot or id beyond it is pulled to the nearest limit, not rejected.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    engine::ReadMember(j, "purchasedSkinKeys", data.purchasedSkinKeys);
    engine::ReadMember(j, "purchasedSkinValues", data.purchasedSkinValues);
    ReadNumbers(j, "equippedSkinKeys", data.equippedSkinKeys, kLeast, kMost);
    ReadNumbers(j, "equippedSkinValues", data.equippedSkinValues, kLeast, kMost);
    engine::ReadMember(j, "adsWatchedKeys", data.adsWatchedKeys);
    // A count: one more ad must still fit, and no look costs anywhere near this many.
    ReadNumbers(j, "adsWatchedValues", data.adsWatchedValues, 0, kMaxStoredUnits);
}

nlohmann::ordered_json ToJson(const SkinData& data)
{
    // ordered_json keeps the order of these assignments; plain json would sort the names.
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
