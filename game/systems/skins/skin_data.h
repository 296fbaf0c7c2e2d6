#pragma once
// The skin shop's save record, skinData.json: three key and value list pairs
// whose entries correspond by index.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct SkinData {
    // Keys of bought looks in order of purchase, each with true.
    std::vector<std::string> purchasedSkinKeys;
    std::vector<bool> purchasedSkinValues;
    // Slots (SkinTypes numbers) in order of first storing, each with its look id.
    std::vector<int> equippedSkinKeys;
    std::vector<int> equippedSkinValues;
    // Keys of ad looks in order of the first watched ad, each with its count.
    std::vector<std::string> adsWatchedKeys;
    std::vector<int> adsWatchedValues;

    // Cuts each pair to its shorter list, so every key has its value.
    void PairUp();
};

// Missing lists stay empty; a wrong type throws nlohmann::json::type_error.
void from_json(const nlohmann::json& j, SkinData& data);
// Fields in the file's order.
nlohmann::ordered_json ToJson(const SkinData& data);

}  // namespace game
