/*
 * Writes the offline, specialOffer and rating sections of the report. Each writer is handed to a
 * ReportSection constant and reads the state of a controller without changing it. With no current
 * engine a writer leaves its key out, while a missing controller still gives a section, with false
 * and zero in its controller fields.
 */
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/controllers/offline_reward_controller.h"
#include "game/controllers/rate_us_controller.h"
#include "game/controllers/special_offer_controller.h"
#include "game/report/report.h"

namespace game {

namespace {

// Takes the first match in component order and passes over one that has not started yet. The
// engine's component list is only borrowed here, so use the result at once and don't keep it.
template <class T>
const T* Started(const engine::Engine& e)
{
    for (const engine::Component* c : e.components())
        if (const auto* found = dynamic_cast<const T*>(c); found && found->started()) return found;
    return nullptr;
}

// The offline panel: whether it was offered this run and what it paid (or offers, unclaimed).
void WriteOffline(nlohmann::json& report)
{
    if (!engine::Engine::HasCurrent()) return;
    const auto* panel = Started<OfflineRewardController>(engine::Engine::Current());
    const bool shown = panel && panel->offered();
    // For an offer of 100 the amount is 0 if not shown, 100 while unclaimed or after a plain
    // claim, and 200 after a claim through the rewarded ad.
    report["offline"] = {{"shown", shown},
                         {"amount", !shown ? 0 : panel->claimed() ? panel->paid() : panel->moneyAmount}};
}

void WriteSpecialOffer(nlohmann::json& report)
{
    if (!engine::Engine::HasCurrent()) return;
    const auto* offer = Started<SpecialOfferController>(engine::Engine::Current());
    report["specialOffer"] = {{"buttonShown", offer && offer->buttonShown()},
                              {"panelShown", offer && offer->panelOpenedByItself()}};
}

// The prompt as last seen this run, and the store address the device was asked to open.
void WriteRating(nlohmann::json& report)
{
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& e = engine::Engine::Current();
    const RateUsController* prompt = RateUsController::instance.get();
    const auto& opened = e.Get<engine::Device>().openedUrls();
    // Of several opened addresses only the last is reported; the empty test is needed because
    // back() on an empty list is undefined.
    report["rating"] = {{"shown", prompt && prompt->wasShown()},
                        {"stars", prompt ? prompt->rateValue : 0},
                        {"opened", opened.empty() ? std::string() : opened.back()}};
}

// Nothing here uses these constants by name. Constructing them is what passes the writers on, so
// they must stay.
const ReportSection offline(&WriteOffline);
const ReportSection specialOffer(&WriteSpecialOffer);
const ReportSection rating(&WriteRating);

}  // namespace

}  // namespace game
