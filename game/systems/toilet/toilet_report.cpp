/*
 * Adds a toilets entry to the report from the registry's free list and a walk over the engine's
 * components; without a registry or an engine the figures stay 0.
 */
#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/toilet/toilet_manager.h"

namespace game {

namespace {

// Free counts the registry's free list; dirty and uses come from the stalls.
void WriteToilets(nlohmann::json& report)
{
    const ToiletManager* registry = ToiletManager::instance.get();
    int dirty = 0;
    int uses = 0;
    if (engine::Engine::HasCurrent())
        for (engine::Component* c : engine::Engine::Current().components())
            if (const auto* stall = dynamic_cast<const ToiletController*>(c)) {
                dirty += stall->isDirty ? 1 : 0;
                uses += stall->uses();
            }
    // A reserved stall has left the free list without being dirty, so free plus dirty can be less
    // than the number of stalls.
    StationsMember(report, "toilets") = {
        {"free", registry ? registry->toilets.size() : 0}, {"dirty", dirty}, {"uses", uses}};
}

const ReportSection section(&WriteToilets);

}  // namespace

}  // namespace game
