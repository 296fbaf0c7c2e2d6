/*
 * Runs three kinds of ads through the advertising service: a banner loaded with each scene, an
 * interstitial tried on a timer, and a rewarded ad shown on request. Interstitial and rewarded ads
 * follow a cycle in which a load delivers a handle, the handle's events are hooked up, and closing
 * or failing to open starts the next load. Service callbacks hold the manager by a weak handle, as
 * they may arrive after it is gone. Wake copies the identifiers before Start makes the first
 * loads.
 */
#include "game/managers/sdk_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/scenes/scenes.h"
#include "game/utilities/events.h"
#include "game/utilities/persistent_instance.h"

namespace game {

REGISTER_COMPONENT(SDKManager);

namespace {

using engine::ads::InterstitialAd;
using engine::ads::LoadError;
using engine::ads::RewardedAd;

constexpr int kMaxRetryExponent = 6;

// A load can end with neither an ad nor an error, and this gives the log a text for that case too.
std::string Describe(const std::optional<LoadError>& error)
{
    return error ? error->Describe() : std::string("no ad was returned");
}

}  // namespace

void SDKManager::DeclareFields(engine::FieldTable<SDKManager>& f) { f("settings", &SDKManager::settings); }

// Seconds to wait, doubling with each attempt up to a limit: attempt 1 gives 2, attempt 3 gives 8,
// and attempt 6 or later gives 64. The clamp also keeps the shift within its valid range.
int SDKManager::RetryDelay(int attempt) { return 1 << std::clamp(attempt, 0, kMaxRetryExponent); }

// Lets callers ask for an ad without holding the manager; with no instance the request is dropped.
void SDKManager::ShowRewardedAdIfReady(const std::string& id)
{
    if (SDKManager* manager = Instance.get()) manager->ShowRewardedAd(id);
}

engine::ads::AdService& SDKManager::Ads() const { return engine().Get<engine::ads::AdService>(); }

void SDKManager::Log(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

void SDKManager::Wake()
{
    ClaimPersistentInstance(Instance, *this);
    UseSettings();
}

// Copies the identifiers, so a later change to the settings has no effect until this runs again.
// Without settings the members keep the values they had.
void SDKManager::UseSettings()
{
    if (!settings) return;
    isTest = settings->isTest;
    const AdUnitIds& ids = settings->ActiveIds();
    _bannerAdUnitId = ids.banner;
    _interstitialAdUnitId = ids.interstitial;
    _rewardedAdUnitId = ids.rewarded;
}

void SDKManager::OnEnabled()
{
    // The manager is the listener's owner, which OnDisabled uses to remove it.
    engine().Get<engine::Scenes>().sceneLoaded.Add(this, [self = engine::Ref<SDKManager>(this)](int) {
        if (self) self->LoadBannerAd();
    });
}

void SDKManager::OnDisabled() { engine().Get<engine::Scenes>().sceneLoaded.RemoveAllOf(this); }

void SDKManager::Start()
{
    auto& ads = Ads();
    ads.Initialise([self = engine::Ref<SDKManager>(this)] {
        if (self) self->Log("The advertising service is initialised.");
    });
    ads.SetCallbacksOnMainThread(true);
    ads.SetPauseAppWhileShowing(true);
    LoadInterstitialAd();
    // The timer only tries to show. A tick that finds no interstitial ready passes, and loading
    // goes on separately through the retry and close handlers.
    CallEvery(kFirstInterstitialAfter, kInterstitialEvery, [this] { ShowInterstitialAd(); });
    LoadRewardedAd();
}

// The handles go with the service; nothing is logged at shut-down.
void SDKManager::OnDestroyed()
{
    if (_interstitialAd) _interstitialAd->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    if (_bannerView) _bannerView->Destroy();
}

// Gives up the current ad before asking for another, so ShowInterstitialAd has none to show until
// the load succeeds.
void SDKManager::LoadInterstitialAd()
{
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    Log("Loading the interstitial ad.");
    Ads().LoadInterstitial(_interstitialAdUnitId, {},
                           [self = engine::Ref<SDKManager>(this)](std::shared_ptr<InterstitialAd> ad,
                                                                  std::optional<LoadError> error) {
                               if (self) self->InterstitialLoaded(std::move(ad), std::move(error));
                           });
}

void SDKManager::InterstitialLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<LoadError> error)
{
    // An error counts as failure even when an ad came with it.
    if (!ad || error) {
        Log("Interstitial ad failed to load with error: " + Describe(error));
        HandleInterstitialFailedToLoad();
        return;
    }
    Log("Interstitial ad loaded with response: " + ad->loadDetails().Describe());
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    _interstitialRetryAttempt = 0;
    // Two loads in flight: the later one replaces the earlier.
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd = ad;
    const engine::Ref<SDKManager> self(this);
    ad->onClosed.Add(this, [self] {
        if (self) self->HandleInterstitialClosed();
    });
    ad->onFailedToOpen.Add(this, [self](LoadError e) {
        if (self) self->HandleInterstitialFailedToShow(e);
    });
}

void SDKManager::HandleInterstitialFailedToLoad()
{
    // The counter rises before the delay is computed, so successive failures wait 2, 4, 8 seconds
    // and so on. Each retry that fails comes back here, and there is no limit on the number of
    // tries.
    const int delay = RetryDelay(++_interstitialRetryAttempt);
    Log("Retrying to load interstitial ad in " + std::to_string(delay) + " seconds.");
    CallAfter(static_cast<float>(delay), [this] { LoadInterstitialAd(); });
}

void SDKManager::HandleInterstitialClosed()
{
    Log("Interstitial ad closed. Preparing to load a new one.");
    LoadInterstitialAd();
}

void SDKManager::HandleInterstitialFailedToShow(const LoadError& error)
{
    Log("Interstitial ad failed to show with error: " + error.Describe());
    LoadInterstitialAd();
}

void SDKManager::ShowInterstitialAd()
{
    // The handle is used without a null test below, so interstitialReady must be true only when
    // there is one.
    if (!interstitialReady()) {
        Log("Interstitial ad is not ready yet.");
        return;
    }
    Log("Showing interstitial ad.");
    _interstitialAd->Show();
}

void SDKManager::LoadRewardedAd()
{
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    Log("Loading the rewarded ad.");
    Ads().LoadRewarded(_rewardedAdUnitId, {},
                       [self = engine::Ref<SDKManager>(this)](std::shared_ptr<RewardedAd> ad,
                                                              std::optional<LoadError> error) {
                           if (self) self->RewardedLoaded(std::move(ad), std::move(error));
                       });
}

void SDKManager::RewardedLoaded(std::shared_ptr<RewardedAd> ad, std::optional<LoadError> error)
{
    // A failed load is not retried: the next load follows a shown ad's close.
    if (!ad || error) {
        Log("Rewarded ad failed to load an ad with error : " + Describe(error));
        return;
    }
    Log("Rewarded ad loaded with response : " + ad->loadDetails().Describe());
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = ad;
    RegisterReloadHandler(*ad);
    RegisterEventHandlers(*ad);
}

// Keeps a rewarded ad in supply: each handle serves one showing, and its close or its failure to
// open requests the next.
void SDKManager::RegisterReloadHandler(RewardedAd& ad)
{
    const engine::Ref<SDKManager> self(this);
    ad.onClosed.Add(this, [self] {
        if (!self) return;
        self->Log("Rewarded Ad full screen content closed.");
        self->LoadRewardedAd();
    });
    ad.onFailedToOpen.Add(this, [self](LoadError e) {
        if (!self) return;
        self->Log("Rewarded ad failed to open full screen content with error : " + e.Describe());
        self->LoadRewardedAd();
    });
}

// These handlers only write to the log; starting the next load is left to RegisterReloadHandler.
void SDKManager::RegisterEventHandlers(RewardedAd& ad)
{
    const engine::Ref<SDKManager> self(this);
    // Builds one callback per message. Each keeps its own copy of the text, because the events
    // fire long after this method has returned.
    const auto log = [self](std::string line) {
        return [self, line] {
            if (self) self->Log(line);
        };
    };
    ad.onImpression.Add(this, log("Rewarded ad recorded an impression."));
    ad.onClicked.Add(this, log("Rewarded ad was clicked."));
    ad.onOpened.Add(this, log("Rewarded ad full screen content opened."));
    ad.onClosed.Add(this, log("Rewarded ad full screen content closed."));
    ad.onFailedToOpen.Add(this, [self](LoadError e) {
        if (self) self->Log("Rewarded ad failed to open full screen content with error : " + e.Describe());
    });
}

// Does nothing when no ad is ready, and leaves the pending identifier as it was. Otherwise the
// identifier is set before Show, since RewardEarned reads it to tell which reward was earned.
void SDKManager::ShowRewardedAd(const std::string& id)
{
    if (!rewardedReady()) return;
    rewardedId = id;
    rewardedAd->Show([self = engine::Ref<SDKManager>(this)](engine::ads::EarnedReward) {
        if (self) self->RewardEarned();
    });
}

// Reads the pending identifier now: a second earned callback for the same
// show finds the placeholder, which no listener owns.
void SDKManager::RewardEarned()
{
    // A copy, so the identifier recorded below is the one that was raised even if a listener
    // changes rewardedId.
    const std::string id = rewardedId;
    if (Events::RewardClaimedEvent.HasListeners()) Events::RewardClaimedEvent.Raise(id);
    // The two placeholder values are not rewards and stay out of the list.
    if (id != kClaimedRewardId && id != kUnsetRewardId) rewardsClaimed_.push_back(id);
    rewardedId = kClaimedRewardId;
}

void SDKManager::LoadBannerAd()
{
    // The view is made on the first load and reused for later scenes, which only load new content
    // into it.
    if (!_bannerView) CreateBannerView();
    Log("Loading banner ad.");
    _bannerView->Load({});
}

void SDKManager::CreateBannerView()
{
    Log("Creating banner view");
    // Removes a view that is still there, so this manager holds one banner at a time.
    if (_bannerView) DestroyAd();
    _bannerView = Ads().CreateBanner(_bannerAdUnitId, engine::ads::BannerSize::Standard,
                                     engine::ads::BannerPosition::Bottom);
}

void SDKManager::DestroyAd()
{
    if (!_bannerView) return;
    Log("Destroying banner view.");
    _bannerView->Destroy();
    // Clearing the handle makes the next LoadBannerAd create a new view instead of loading into
    // the destroyed one.
    _bannerView.reset();
}

}  // namespace game
