/*
 * Adds the taxi stand's queue length, services and departures to the report's station figures;
 * with no stand in the scene all three are written as 0, so the member is still there.
 */
#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/taxi/taxi_register_controller.h"

namespace game {

namespace {

void WriteTaxi(nlohmann::json& report)
{
    const TaxiRegisterController* stand = FindInScene<TaxiRegisterController>();
    StationsMember(report, "taxi") = {{"queue", stand ? stand->clients.size() : 0},
                                      {"served", stand ? stand->served() : 0},
                                      {"departures", stand ? stand->departures() : 0}};
}

const ReportSection section(&WriteTaxi);

}  // namespace

}  // namespace game
