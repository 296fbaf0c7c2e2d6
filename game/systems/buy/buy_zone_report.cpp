// Report member "buyZones": every buy zone's key, its object path ("name"),
// price, paid amount and whether it is bought, in scene order; a zone still locked away reports
// the key it will use.
#include "engine/core/engine.h"
#include "game/report/report.h"
#include "game/systems/buy/buy_controller.h"

namespace game {

namespace {

void WriteBuyZones(nlohmann::json& report)
{
    nlohmann::json zones = nlohmann::json::array();
    for (engine::Component* c : engine::Engine::Current().components()) {
        const auto* zone = dynamic_cast<const BuyController*>(c);
        if (!zone) continue;
        zones.push_back({{"key", zone->Key()},
                         {"name", zone->object().path()},
                         {"price", zone->buyPrice},
                         {"paid", zone->_price},
                         {"bought", zone->bought()}});
    }
    report["buyZones"] = zones;
}

const ReportSection section(&WriteBuyZones);

}  // namespace

}  // namespace game
