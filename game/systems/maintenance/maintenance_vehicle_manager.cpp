/*
 * Keeps the list of bays waiting for oil and pays repair money into the shared pile. Bays add
 * themselves when a vehicle needs oil and take themselves off when an oiling starts or they are
 * destroyed; GetTarget reads the list. Entries are Refs that can turn null, so the methods skip or
 * erase those.
 */
#include "game/systems/maintenance/maintenance_vehicle_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"

namespace game {

REGISTER_COMPONENT(MaintenanceVehicleManager);

// Set in Wake because a bay's Start already looks up the instance to list itself.
void MaintenanceVehicleManager::Wake() { instance.Reset(this); }

void MaintenanceVehicleManager::Start() { moneyManager.Reset(GetComponentInChildren<MoneyManager>(true)); }

std::string MaintenanceVehicleManager::Validate() const
{
    return GetComponentInChildren<MoneyManager>(true) ? std::string()
                                                       : "the maintenance bays need a money pile (MoneyManager) under their manager";
}

void MaintenanceVehicleManager::DropGone()
{
    std::erase_if(maintenanceVehicleControllers, [](const engine::Ref<MaintenanceVehicleController>& bay) { return !bay; });
}

// The bay listed longest comes first. With A and B waiting, an oiling broken off at A puts A back
// at the end, so B is next.
MaintenanceVehicleController* MaintenanceVehicleManager::GetTarget() const
{
    for (const engine::Ref<MaintenanceVehicleController>& bay : maintenanceVehicleControllers)
        if (bay) return bay.get();
    return nullptr;
}

bool MaintenanceVehicleManager::IsListed(const MaintenanceVehicleController& bay) const
{
    return std::any_of(maintenanceVehicleControllers.begin(), maintenanceVehicleControllers.end(),
                       [&](const engine::Ref<MaintenanceVehicleController>& listed) { return listed.get() == &bay; });
}

void MaintenanceVehicleManager::AddWaiting(MaintenanceVehicleController& bay)
{
    DropGone();
    // Adding a listed bay again changes nothing and keeps its place.
    if (!IsListed(bay)) maintenanceVehicleControllers.emplace_back(&bay);
}

void MaintenanceVehicleManager::RemoveWaiting(const MaintenanceVehicleController& bay)
{
    std::erase_if(maintenanceVehicleControllers,
                  [&](const engine::Ref<MaintenanceVehicleController>& listed) { return !listed || listed.get() == &bay; });
}

void MaintenanceVehicleManager::MoneyPayment(int amount, engine::Transform& target)
{
    // A bay with a moneyAmount of 1 pays 1 / 2 = 0 per repair, which ends here.
    if (amount <= 0) return;
    if (MoneyManager* pile = moneyManager.get()) StartRoutine(pile->MoneyEarned(target, static_cast<float>(amount)));
}

}  // namespace game
