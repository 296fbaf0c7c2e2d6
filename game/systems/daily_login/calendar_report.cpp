// Report member "calendar": the login calendar as its cells last showed it:
// `day`, how many days of the week are open (0 before the anchor), and for
// each of the seven days whether it is open and whether its normal and
// premium rewards are claimed.
#include <algorithm>

#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/daily_login/daily_login_controller.h"

namespace game {

namespace {

const DailyLoginController* FindCalendar()
{
    for (const engine::Component* c : engine::Engine::Current().components())
        if (const auto* calendar = dynamic_cast<const DailyLoginController*>(c)) return calendar;
    return nullptr;
}

void WriteCalendar(nlohmann::json& report)
{
    const DailyLoginController* calendar = FindCalendar();
    if (!calendar) return;
    const auto& available = calendar->shownAvailable();
    report["calendar"] = {{"day", std::count(available.begin(), available.end(), true)},
                          {"available", available},
                          {"claimedNormal", calendar->loginData.claimedNormal},
                          {"claimedPremium", calendar->loginData.claimedPremium}};
}

const ReportSection section(&WriteCalendar);

}  // namespace

}  // namespace game
