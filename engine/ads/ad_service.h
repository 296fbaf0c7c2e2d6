#pragma once
// The advertising service: a simulated ad network behind the operations the
// game uses (initialise, load, show, banners). Loads fill or fail as its
// script says; every callback is posted to the main thread and delivered in
// a later frame (the end-of-frame phase), never inside the call that caused
// it. A show while another full-screen ad is up fails to open. While an ad
// covers the screen and pausing is switched on, game time stands still.
//
// Headless, shows are over in the frame after; the windowed front-end
// installs a presenter that covers the game with a card (ad_card.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_presenter.h"
#include "engine/ads/ad_script.h"
#include "engine/ads/full_screen_ad.h"
#include "engine/core/service.h"

namespace engine::ads {

// What the service was asked to do, for tests and the run report.
struct AdCounters {
    int initialiseCalls = 0;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    int interstitialShown = 0;
    int rewardedShown = 0;
    int failedToOpen = 0;
    int bannersCreated = 0;
    int bannerLoads = 0;
};

class AdService : public Service {
public:
    template <class Ad>
    using LoadDone = std::function<void(std::shared_ptr<Ad>, std::optional<LoadError>)>;

    // Reads the network's script from data/ad_provider.json when the content has one.
    explicit AdService(Engine& engine);

    void Initialise(std::function<void()> onReady);
    void SetCallbacksOnMainThread(bool on) { callbacksOnMainThread_ = on; }
    void SetPauseAppWhileShowing(bool on) { pauseWhileShowing_ = on; }
    void LoadInterstitial(const std::string& adUnitId, Request request, LoadDone<InterstitialAd> done);
    void LoadRewarded(const std::string& adUnitId, Request request, LoadDone<RewardedAd> done);
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size, BannerPosition position);

    AdScript& script() { return script_; }
    const AdCounters& counters() const { return counters_; }
    bool initialised() const { return initialised_; }
    bool callbacksOnMainThread() const { return callbacksOnMainThread_; }
    bool pauseWhileShowing() const { return pauseWhileShowing_; }
    bool showing() const { return showing_ != nullptr; }
    // Game time of every load request, in order, by format.
    const std::vector<double>& loadTimes(AdFormat format) const;

    void SetPresenter(std::unique_ptr<AdPresenter> presenter);

    void OnPhase(Phase phase) override;
    void Shutdown() override;

private:
    friend class FullScreenAd;
    friend class BannerView;

    void Show(FullScreenAd& ad, std::function<void(EarnedReward)> onEarned);
    void Finish(const std::shared_ptr<FullScreenAd>& ad, bool watched, const std::function<void(EarnedReward)>& onEarned);
    void LoadBanner() { ++counters_.bannerLoads; }
    // Runs `call` in the end-of-frame phase `frames` frames from now (at least the next).
    void Post(std::function<void()> call, int frames = 1);
    void SetCovered(bool covered);
    template <class Ad>
    void Load(AdFormat format, const std::string& adUnitId, LoadDone<Ad> done);

    struct Posted {
        long long frame;
        std::function<void()> call;
    };

    AdScript script_;
    AdCounters counters_;
    std::unique_ptr<AdPresenter> presenter_;
    std::vector<Posted> posted_;
    std::vector<double> interstitialLoadTimes_;
    std::vector<double> rewardedLoadTimes_;
    std::shared_ptr<FullScreenAd> showing_;
    bool initialised_ = false;
    bool callbacksOnMainThread_ = false;
    bool pauseWhileShowing_ = false;
    bool pausedByAd_ = false;
};

}  // namespace engine::ads
