#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"

namespace game {

namespace {

// Waiting counts the bays whose vehicle needs oil, the player's oiling under
// way included; a bay of a station not bought has not started and has no
// vehicle yet. Oiled and repaired sum the bays' finished jobs.
void WriteMaintenance(nlohmann::json& report)
{
    int waiting = 0;
    int oiled = 0;
    int repaired = 0;
    if (engine::Engine::HasCurrent())
        for (engine::Component* c : engine::Engine::Current().components())
            if (const auto* bay = dynamic_cast<const MaintenanceVehicleController*>(c)) {
                using Phase = MaintenanceVehicleController::Phase;
                const bool needsOil = bay->phase() == Phase::WaitingForOil || bay->phase() == Phase::PlayerOiling;
                waiting += bay->started() && needsOil ? 1 : 0;
                oiled += bay->oilings();
                repaired += bay->repairs();
            }
    report["maintenance"] = {{"waiting", waiting}, {"oiled", oiled}, {"repaired", repaired}};
}

const ReportSection section(&WriteMaintenance);

}  // namespace

}  // namespace game
