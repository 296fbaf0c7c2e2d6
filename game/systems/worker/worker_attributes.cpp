/*
 * Binds the hire offer's fields to content and checks them, returning the first problem found or
 * an empty string.
 */
#include "game/systems/worker/worker_attributes.h"

#include "engine/core/engine.h"
#include "engine/content/content.h"
#include "engine/ui/localized_text.h"

namespace game {

void WorkerAttributes::DeclareFields(engine::FieldTable<WorkerAttributes>& f)
{
    f("workerModel", &WorkerAttributes::workerModel);
    f("workerName", &WorkerAttributes::workerName);
    f("workerIcon", &WorkerAttributes::workerIcon);
    f("workerPanelIcon", &WorkerAttributes::workerPanelIcon);
    f("priceMoney", &WorkerAttributes::priceMoney);
    f("priceTicket", &WorkerAttributes::priceTicket);
    f("totalTime", &WorkerAttributes::totalTime);
    f("sleepTime", &WorkerAttributes::sleepTime);
}

std::string WorkerAttributes::Validate() const
{
    if (!workerModel) return "a worker needs its model (workerModel)";
    if (workerName.empty()) return "a worker needs its name key (workerName)";
    if (!engine::Engine::Current().Get<engine::Content>().Asset<engine::TextEntry>(workerName))
        return "no text \"" + workerName + "\" in data/texts.json for workerName";
    // The negated comparisons also reject NaN, and the unset price of -1 fails here too. A price
    // of 0 passes; a spot whose whole money price is 0 hires its worker by itself at start.
    if (!(priceMoney >= 0.0f) || !(priceTicket >= 0.0f)) return "a worker needs priceMoney and priceTicket, 0 or more";
    // Both times must be positive because the countdowns in WorkerController start from them and
    // end at 0.
    if (!(totalTime > 0.0f) || !(sleepTime > 0.0f)) return "totalTime and sleepTime must be above 0";
    return {};
}

}  // namespace game
