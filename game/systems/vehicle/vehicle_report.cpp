/*
 * Adds the vehicle's state and totals to the game report, reading them from the live scene each
 * time WriteVehicle runs.
 */
#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/vehicle/clean_area_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"

namespace game {

namespace {

int PatchesCleaned()
{
    int cleaned = 0;
    if (!engine::Engine::HasCurrent()) return cleaned;
    // Sums over every clean area among the engine's components, not just the one the reported
    // vehicle uses.
    for (engine::Component* c : engine::Engine::Current().components())
        if (const auto* area = dynamic_cast<const CleanAreaController*>(c)) cleaned += area->cleanedCount();
    return cleaned;
}

void WriteVehicle(nlohmann::json& report)
{
    const VehicleController* vehicle = FindInScene<VehicleController>();
    // Without a vehicle the entry keeps its shape, with state "none" and zero counts.
    StationsMember(report, "vehicle") = {
        {"state", vehicle ? std::string(engine::EnumName(vehicle->state())) : std::string("none")},
        {"trips", vehicle ? vehicle->trips() : 0},
        {"passengersCarried", vehicle ? vehicle->passengersCarried() : 0}};
    report["patchesCleaned"] = PatchesCleaned();
}

// Constructed during static initialisation with a pointer to WriteVehicle, which nothing here
// calls directly.
const ReportSection section(&WriteVehicle);

}  // namespace

}  // namespace game
