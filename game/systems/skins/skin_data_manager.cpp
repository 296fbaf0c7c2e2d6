/*
 * Keeps the skin save record in memory and answers lookups by finding a key's index and reading
 * the value list at it. Lookups and changes go through Data(), which loads on first use, and a
 * change then calls SaveData. Loading ends with PairUp, which makes those index reads valid.
 */
#include "game/systems/skins/skin_data_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/data_files.h"

namespace game {

namespace {

template <class K>
long IndexOf(const std::vector<K>& keys, const K& key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<long>(it - keys.begin());
}

}  // namespace

SkinData& SkinDataManager::Data()
{
    if (!skinData_) skinData_ = LoadData();
    return *skinData_;
}

SkinData SkinDataManager::LoadData()
{
    auto& files = engine().Get<engine::DataFiles>();
    const auto text = files.Read(kFileName);
    // With no file yet the store starts from an empty record, and nothing is logged.
    if (!text) return {};
    SkinData loaded;
    try {
        // parse throws on malformed text and get on a wrong type; both errors derive from
        // json::exception, so either ends in the catch below.
        loaded = nlohmann::json::parse(*text).get<SkinData>();
    } catch (const nlohmann::json::exception& e) {
        auto& device = engine().Get<engine::Device>();
        device.Log(std::string("Error loading skin data: ") + e.what());
        // Kept before the empty record is returned, since the next SaveData writes to kFileName.
        if (const auto kept = files.KeepAsBad(kFileName)) device.Log("The unreadable skin file is kept as " + *kept);
        return {};
    }
    loaded.PairUp();
    return loaded;
}

void SkinDataManager::SaveData()
{
    // A failed write is only logged: the change stays in memory and goes out with the next
    // successful save.
    if (!engine().Get<engine::DataFiles>().Write(kFileName, ToJson(Data()).dump(4) + "\n"))
        engine().Get<engine::Device>().Log(std::string("Error saving skin data: ") + kFileName + " could not be written");
}

void SkinDataManager::BuySkin(const std::string& key)
{
    SkinData& data = Data();
    // A look already listed returns before the push, so no key is added twice and the file is not
    // rewritten.
    if (IndexOf(data.purchasedSkinKeys, key) >= 0) return;
    data.purchasedSkinKeys.push_back(key);
    data.purchasedSkinValues.push_back(true);
    SaveData();
}

bool SkinDataManager::IsSkinPurchased(const std::string& key)
{
    const SkinData& data = Data();
    const long i = IndexOf(data.purchasedSkinKeys, key);
    return i >= 0 && data.purchasedSkinValues[i];
}

void SkinDataManager::EquipSkin(SkinTypes slot, int id)
{
    SkinData& data = Data();
    const long i = IndexOf(data.equippedSkinKeys, static_cast<int>(slot));
    if (i >= 0) {
        data.equippedSkinValues[i] = id;
    } else {
        data.equippedSkinKeys.push_back(static_cast<int>(slot));
        data.equippedSkinValues.push_back(id);
    }
    SaveData();
}

int SkinDataManager::GetEquippedSkin(SkinTypes slot)
{
    const SkinData& data = Data();
    const long i = IndexOf(data.equippedSkinKeys, static_cast<int>(slot));
    return i >= 0 ? data.equippedSkinValues[i] : 0;
}

// Stores the total as given; adding to it is the caller's part.
void SkinDataManager::SetAdsWatched(const std::string& key, int count)
{
    SkinData& data = Data();
    const long i = IndexOf(data.adsWatchedKeys, key);
    if (i >= 0) {
        data.adsWatchedValues[i] = count;
    } else {
        data.adsWatchedKeys.push_back(key);
        data.adsWatchedValues.push_back(count);
    }
    SaveData();
}

int SkinDataManager::GetAdsWatched(const std::string& key)
{
    const SkinData& data = Data();
    const long i = IndexOf(data.adsWatchedKeys, key);
    return i >= 0 ? data.adsWatchedValues[i] : 0;
}

}  // namespace game
