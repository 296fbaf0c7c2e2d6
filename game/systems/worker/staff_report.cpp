// Report member "staff": one entry per hiring spot, in scene order: the
// worker's name key, whether it works, whether the hire is permanent, the
// hire time left (0 but for a temporary hire), whether it sleeps, and what
// it is doing (`state`).
#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/worker/i_staff_state.h"
#include "game/systems/worker/worker_controller.h"

namespace game {

namespace {

std::string StateOf(const WorkerController& spot)
{
    // Walking staff finish their errand after a hire: their own state tells.
    if (const auto* walker = dynamic_cast<const IStaffState*>(spot.worker()))
        if (std::string state = walker->StaffStateName(); !state.empty()) return state;
    if (!spot.isActive) return "off";
    return spot.isSleeping ? "sleeping" : "working";
}

void WriteStaff(nlohmann::json& report)
{
    nlohmann::json staff = nlohmann::json::array();
    if (engine::Engine::HasCurrent())
        for (engine::Component* c : engine::Engine::Current().components())
            if (const auto* spot = dynamic_cast<const WorkerController*>(c)) {
                const bool temporary = spot->isActive && !spot->isPermanentPurchase;
                staff.push_back({{"name", spot->workerAttributes.workerName},
                                 {"working", spot->isActive},
                                 {"permanent", spot->isPermanentPurchase},
                                 {"remaining", temporary ? spot->remainingTime : 0.0f},
                                 {"sleeping", spot->isSleeping},
                                 {"state", StateOf(*spot)}});
            }
    report["staff"] = staff;
}

const ReportSection section(&WriteStaff);

}  // namespace

}  // namespace game
