#pragma once
// The store of bought looks, the equipped look of each slot and the ads
// watched for each ad look. It loads skinData.json the first time it is used
// and rewrites the whole file at each change. A file that cannot be read is
// kept as skinData.json.bad and the store starts empty.
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "game/systems/skins/skin_data.h"
#include "game/utilities/shared_types.h"

namespace game {

class SkinDataManager : public engine::Service {
public:
    static constexpr const char* kFileName = "skinData.json";

    explicit SkinDataManager(engine::Engine& engine) : Service(engine) {}

    void BuySkin(const std::string& key);
    bool IsSkinPurchased(const std::string& key);
    void EquipSkin(SkinTypes slot, int id);
    // 0 (the default look) when the slot was never stored.
    int GetEquippedSkin(SkinTypes slot);
    void SetAdsWatched(const std::string& key, int count);
    int GetAdsWatched(const std::string& key);

    const SkinData& data() { return Data(); }

    void SaveData();
    SkinData LoadData();

private:
    SkinData& Data();

    std::optional<SkinData> skinData_;
};

}  // namespace game
