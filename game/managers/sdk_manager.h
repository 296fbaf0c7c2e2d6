#pragma once
// The game's gateway to the advertising service, one persistent instance:
// a banner at the bottom loaded on every scene load, an interstitial shown
// on a fixed timer (its failed loads retried with a growing delay), and a
// rewarded ad shown on request under a reward identifier, announced through
// Events.RewardClaimedEvent once earned.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/managers/platform_settings.h"

namespace game {

class SDKManager : public engine::Component {
public:
    static inline engine::Ref<SDKManager> Instance;

    static constexpr const char* kUnsetRewardId = "9999999";
    static constexpr const char* kClaimedRewardId = "999999";
    static constexpr float kFirstInterstitialAfter = 180.0f;
    static constexpr float kInterstitialEvery = 150.0f;

    const PlatformSettings* settings = nullptr;
    bool isTest = false;
    std::string rewardedId = kUnsetRewardId;
    std::string _bannerAdUnitId;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;

    // Seconds before loading again after the n-th failure in a row: 2^min(6, n).
    static int RetryDelay(int attempt);

    // What every caller uses: with no service in the scene nothing is ready.
    static void ShowRewardedAdIfReady(const std::string& id);

    void ShowRewardedAd(const std::string& id);
    void ShowInterstitialAd();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadBannerAd();

    bool rewardedReady() const { return rewardedAd && rewardedAd->CanShow(); }
    bool interstitialReady() const { return _interstitialAd && _interstitialAd->CanShow(); }
    int interstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    // Identifiers announced so far, in order.
    const std::vector<std::string>& rewardsClaimed() const { return rewardsClaimed_; }

    static void DeclareFields(engine::FieldTable<SDKManager>& f);

protected:
    void Wake() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::ads::AdService& Ads() const;
    void Log(const std::string& line) const;
    void UseSettings();

    void InterstitialLoaded(std::shared_ptr<engine::ads::InterstitialAd> ad,
                            std::optional<engine::ads::LoadError> error);
    void HandleInterstitialFailedToLoad();
    void HandleInterstitialClosed();
    void HandleInterstitialFailedToShow(const engine::ads::LoadError& error);

    void RewardedLoaded(std::shared_ptr<engine::ads::RewardedAd> ad, std::optional<engine::ads::LoadError> error);
    void RegisterReloadHandler(engine::ads::RewardedAd& ad);
    void RegisterEventHandlers(engine::ads::RewardedAd& ad);
    void RewardEarned();

    void CreateBannerView();
    void DestroyAd();

    std::shared_ptr<engine::ads::BannerView> _bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> _interstitialAd;
    int _interstitialRetryAttempt = 0;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::vector<std::string> rewardsClaimed_;
};

}  // namespace game
