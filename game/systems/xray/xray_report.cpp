/*
 * Adds the x-ray desk's queue length and served count to the game report, writing zeros for both
 * when the scene has no such desk.
 */
#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/xray/xray_controller.h"

namespace game {

namespace {

void WriteXray(nlohmann::json& report)
{
    const XrayController* desk = FindInScene<XrayController>();
    StationsMember(report, "xray") = {{"queue", desk ? desk->clients.size() : 0},
                                      {"scanned", desk ? desk->served() : 0}};
}

const ReportSection section(&WriteXray);

}  // namespace

}  // namespace game
