/*
 * Adds the register's queue length and number of passengers checked in to the report; both are 0
 * when the scene has no register.
 */
#include "game/report/report.h"
#include "game/systems/register/register_controller.h"
#include "game/systems/register/station_report.h"

namespace game {

namespace {

void WriteRegister(nlohmann::json& report)
{
    const RegisterController* desk = FindInScene<RegisterController>();
    StationsMember(report, "register") = {{"queue", desk ? desk->clients.size() : 0},
                                          {"checkedIn", desk ? desk->served() : 0}};
}

const ReportSection section(&WriteRegister);

}  // namespace

}  // namespace game
