#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/wait_area/wait_area_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"

namespace game {

namespace {

// Seated counts every passenger holding a seat, also one still walking to it.
void WriteHall(nlohmann::json& report)
{
    const WaitAreaManager* hall = WaitAreaManager::Instance.get();
    size_t seated = 0;
    if (hall)
        for (const auto& block : hall->blocks())
            if (block) seated += block->clients.size();
    StationsMember(report, "hall") = {{"standing", hall ? hall->waitingClients.size() : 0},
                                      {"seated", seated},
                                      {"leftAngry", hall ? hall->leftAngry() : 0}};
}

const ReportSection section(&WriteHall);

}  // namespace

}  // namespace game
