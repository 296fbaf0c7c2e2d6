/*
 * Lets content set the mesh reference under the name skinnedMesh and reports a vehicle that lacks
 * it; an empty string from Validate means no problem.
 */
#include "game/systems/maintenance/maintenance_vehicle_model_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(MaintenanceVehicleModelController);

void MaintenanceVehicleModelController::DeclareFields(engine::FieldTable<MaintenanceVehicleModelController>& f)
{
    f("skinnedMesh", &MaintenanceVehicleModelController::skinnedMesh);
}

std::string MaintenanceVehicleModelController::Validate() const
{
    return skinnedMesh ? std::string() : "a bay vehicle needs its skinnedMesh";
}

}  // namespace game
