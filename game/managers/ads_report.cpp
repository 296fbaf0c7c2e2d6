// Report member "ads": how many interstitial and rewarded ads were shown
// and the reward identifiers announced, in order.
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "game/managers/sdk_manager.h"
#include "game/report/report.h"

namespace game {

namespace {

void WriteAds(nlohmann::json& report)
{
    const auto& counters = engine::Engine::Current().Get<engine::ads::AdService>().counters();
    const SDKManager* manager = SDKManager::Instance.get();
    report["ads"] = {{"interstitialShown", counters.interstitialShown},
                     {"rewardedShown", counters.rewardedShown},
                     {"rewardsClaimed", manager ? manager->rewardsClaimed() : std::vector<std::string>{}}};
}

const ReportSection section(&WriteAds);

}  // namespace

}  // namespace game
