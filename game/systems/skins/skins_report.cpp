// The run report's "skins" member: the bought looks, each slot's stored look
// and the mesh the player wears in each slot.
#include "engine/core/engine.h"
#include "game/controllers/player_controller.h"
#include "game/report/report.h"
#include "game/systems/skins/skin_data_manager.h"

namespace game {

namespace {

// A slot is left out when its renderer or shared mesh is absent, and without a player the result
// is an empty object, so a missing key means there was no mesh to read.
nlohmann::json Worn()
{
    nlohmann::json worn = nlohmann::json::object();
    const PlayerController* player = PlayerController::Instance.get();
    if (!player) return worn;
    const std::pair<const char*, const engine::Ref<engine::SkinnedMeshRenderer>*> slots[] = {
        {"Head", &player->headMesh},   {"Accessory", &player->accessoryMesh}, {"Beard", &player->beardMesh},
        {"Chest", &player->chestMesh}, {"Pants", &player->pantsMesh}};
    for (const auto& [slot, renderer] : slots)
        if (*renderer && (*renderer)->sharedMesh()) worn[slot] = (*renderer)->sharedMesh()->name;
    return worn;
}

void WriteSkins(nlohmann::json& report)
{
    const SkinData& data = engine::Engine::Current().Get<SkinDataManager>().data();
    nlohmann::json equipped = nlohmann::json::object();
    // The two vectors are parallel: key i is the slot's number and value i its stored look, so the
    // values must be at least as long as the keys.
    for (size_t i = 0; i < data.equippedSkinKeys.size(); ++i)
        equipped[std::string(engine::EnumName(static_cast<SkinTypes>(data.equippedSkinKeys[i])))] =
            data.equippedSkinValues[i];
    report["skins"] = {{"owned", data.purchasedSkinKeys}, {"equipped", equipped}, {"worn", Worn()}};
}

// Nothing here calls WriteSkins; this object, built during static initialisation, carries it to
// the report.
const ReportSection section(&WriteSkins);

}  // namespace

}  // namespace game
