/*
 * Turns trigger contacts into the vehicle's isPlayerHere flag and the roof's visibility. Enter and
 * exit both go through SetPlayerInside, while the vehicle calls SetCollider to bar or open the
 * interior. The flag is what holds back departure, so a missed exit would keep the vehicle
 * standing.
 */
#include "game/systems/vehicle/vehicle_inside_controller.h"

#include "engine/content/component_registry.h"
#include "game/controllers/player_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"

namespace game {

REGISTER_COMPONENT(VehicleInsideController);

void VehicleInsideController::DeclareFields(engine::FieldTable<VehicleInsideController>& f)
{
    f("vehicleUpperModel", &VehicleInsideController::vehicleUpperModel);
    f("obstacleCollider", &VehicleInsideController::obstacleCollider);
}

std::string VehicleInsideController::Validate() const
{
    // The same lookup as in Wake, so an interior that passes here finds its vehicle there.
    if (!GetComponentInParent<VehicleController>()) return "the interior needs a VehicleController on it or above it";
    if (!obstacleCollider) return "the interior needs its obstacleCollider";
    return {};
}

void VehicleInsideController::Wake() { vehicleController.Reset(GetComponentInParent<VehicleController>()); }

void VehicleInsideController::SetCollider(bool isOn)
{
    if (obstacleCollider) obstacleCollider->SetEnabled(isOn);
}

void VehicleInsideController::TriggerEnter(engine::Collider& body) { SetPlayerInside(body, true); }

void VehicleInsideController::TriggerExit(engine::Collider& body) { SetPlayerInside(body, false); }

void VehicleInsideController::SetPlayerInside(engine::Collider& body, bool inside)
{
    // Passengers and other bodies also touch the volume; only an object carrying a
    // PlayerController counts.
    if (!body.object().GetComponent<PlayerController>()) return;
    if (vehicleController) vehicleController->isPlayerHere = inside;
    if (vehicleUpperModel) vehicleUpperModel->object().SetActive(!inside);
}

}  // namespace game
