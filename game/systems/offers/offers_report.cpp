// Report member "offers": each offer zone by its object path, whether it is
// shown and where; each running boost with its seconds left; the money
// offers' claim counter; and the offer panel as the player reads it.
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rich_text.h"
#include "game/report/report.h"
#include "game/systems/offers/offer_zone.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/systems/offers/rewarded_money.h"
#include "game/systems/offers/timed_boost.h"

namespace game {

namespace {

nlohmann::json Panel()
{
    const RewardedManager* panel = RewardedManager::Instance.get();
    if (!panel) return nullptr;
    const auto shown = [](const engine::Ref<engine::Text>& text) {
        return text ? engine::PlainText(text->text()) : std::string();
    };
    return {{"open", panel->isOpen()},
            {"title", shown(panel->rewardedTitleText)},
            {"description", shown(panel->rewardDescriptionText)},
            {"tickets", panel->gemButton && panel->gemButton->activeSelf()},
            {"price", shown(panel->gemAmountText)}};
}

void WriteOffers(nlohmann::json& report)
{
    engine::Engine& engine = engine::Engine::Current();
    nlohmann::json zones = nlohmann::json::array();
    nlohmann::json boosts = nlohmann::json::array();
    for (engine::Component* c : engine.components()) {
        const auto* zone = dynamic_cast<const OfferZone*>(c);
        if (!zone) continue;
        const glm::vec3 at = zone->transform().position();
        zones.push_back({{"name", zone->object().path()}, {"visible", zone->isVisible()}, {"position", {at.x, at.y, at.z}}});
        if (const auto* boost = dynamic_cast<const TimedBoost*>(zone); boost && boost->isOn)
            boosts.push_back({{"title", boost->rewardedAttributes.title}, {"remaining", boost->remainingTime}});
    }
    report["offers"] = {{"zones", zones},
                        {"boosts", boosts},
                        {"moneyRewardCounter", std::max(0, engine.Get<engine::Prefs>().GetInt(RewardedMoney::RewardKey, 0))},
                        {"panel", Panel()}};
}

const ReportSection section(&WriteOffers);

}  // namespace

}  // namespace game
