/*
 * Tracks the stalls in two lists: free ones as copied records served from the front, dirty ones as
 * pointers to records inside the stalls. Reserving takes a record off the free list. A stall must
 * be forgotten before it is destroyed, or the dirty list would keep a dangling address.
 */
#include "game/systems/toilet/toilet_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/systems/toilet/toilet_controller.h"

namespace game {

REGISTER_COMPONENT(ToiletManager);

void ToiletManager::Wake()
{
    instance.Reset(this);
    _moneyManager.Reset(GetComponentInChildren<MoneyManager>(true));
}

std::string ToiletManager::Validate() const
{
    return GetComponentInChildren<MoneyManager>(true) ? std::string() : "the toilets need a money pile (MoneyManager) under the registry";
}

engine::Transform* ToiletManager::GetTarget(RegisterClientController& client)
{
    while (!toilets.empty()) {
        // Copied, not referenced: the erase on the next line destroys or overwrites the front
        // element, and the record is still needed for its door point.
        const ToiletData record = toilets.front();
        toilets.erase(toilets.begin());
        ToiletController* stall = record.toiletController.get();
        if (!stall || stall->currentClient || stall->isDirty) continue;
        stall->Reserve(client);
        return record.frontDoorPos.get();
    }
    return nullptr;
}

void ToiletManager::EarnMoney(engine::Transform& target)
{
    if (MoneyManager* pile = _moneyManager.get()) StartRoutine(pile->MoneyEarned(target));
}

void ToiletManager::AddDirty(DirtyToiletData& record)
{
    if (std::find(dirtyToilets.begin(), dirtyToilets.end(), &record) == dirtyToilets.end()) dirtyToilets.push_back(&record);
}

void ToiletManager::RemoveDirty(const DirtyToiletData& record) { std::erase(dirtyToilets, &record); }

void ToiletManager::Forget(const ToiletController& stall)
{
    // Records whose stall is already gone are swept out in the same pass.
    std::erase_if(toilets, [&](const ToiletData& r) { return r.toiletController.get() == &stall || !r.toiletController; });
    std::erase(dirtyToilets, &stall._dirtyToiletData);
}

}  // namespace game
