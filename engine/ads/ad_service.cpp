/*
 * Simulates an ad network by queuing its answers in posted_ and running them from OnPhase at the
 * end of a later frame. A shown ad goes through Show, the presenter and then Finish, which frees
 * the screen and queues the closing notifications. showing_ holds the one ad on screen, and queued
 * notifications hold shared pointers, so an ad stays alive until they have run or been dropped.
 */
#include "engine/ads/ad_service.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace engine::ads {

namespace {

constexpr int kNoFillCode = 3;
constexpr int kNotReadyCode = 1;
constexpr int kBusyCode = 2;

// Runs in the constructor's initialiser list, so unsound settings throw before the service exists;
// a missing file just leaves the defaults.
AdScript ReadScript(Engine& engine)
{
    AdScript script;
    Content& content = engine.Get<Content>();
    if (!content.Exists(AdScript::kSettingsFile)) return script;
    const std::string error = script.Read(content.File(AdScript::kSettingsFile));
    if (!error.empty()) throw ContentLoadError({{AdScript::kSettingsFile, {}, {}, error}});
    return script;
}

}  // namespace

FullScreenAd::FullScreenAd(AdService& service, AdFormat format, LoadDetails details)
    : service_(service), format_(format), details_(std::move(details))
{
}

void FullScreenAd::Present(std::function<void(EarnedReward)> onEarned) { service_.Show(*this, std::move(onEarned)); }

void BannerView::Load(Request)
{
    if (!destroyed_) service_.LoadBanner();
}

AdService::AdService(Engine& engine)
    : Service(engine), script_(ReadScript(engine)), presenter_(std::make_unique<InstantPresenter>())
{
}

void AdService::SetPresenter(std::unique_ptr<AdPresenter> presenter)
{
    // Null falls back to the instant presenter, so Show can call presenter_ without a check.
    presenter_ = presenter ? std::move(presenter) : std::make_unique<InstantPresenter>();
}

const std::vector<double>& AdService::loadTimes(AdFormat format) const
{
    return format == AdFormat::Interstitial ? interstitialLoadTimes_ : rewardedLoadTimes_;
}

void AdService::Initialise(std::function<void()> onReady)
{
    ++counters_.initialiseCalls;
    Post([this, onReady = std::move(onReady)] {
        initialised_ = true;
        if (onReady) onReady();
    });
}

void AdService::LoadInterstitial(const std::string& adUnitId, Request, LoadDone<InterstitialAd> done)
{
    ++counters_.interstitialLoads;
    Load<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(done));
}

void AdService::LoadRewarded(const std::string& adUnitId, Request, LoadDone<RewardedAd> done)
{
    ++counters_.rewardedLoads;
    Load<RewardedAd>(AdFormat::Rewarded, adUnitId, std::move(done));
}

// The time of a request is recorded whether it fills or not. An empty unit id gets no fill
// whatever the script says, and the ad object is made only when the answer is delivered.
template <class Ad>
void AdService::Load(AdFormat format, const std::string& adUnitId, LoadDone<Ad> done)
{
    (format == AdFormat::Interstitial ? interstitialLoadTimes_ : rewardedLoadTimes_).push_back(engine().time().time);
    // The outcome is the one scripted when the request was made.
    const bool fills = script_.load == LoadOutcome::Fill && !adUnitId.empty();
    Post(
        [this, fills, adUnitId, done = std::move(done)] {
            if (!done) return;
            if (fills) done(std::make_shared<Ad>(*this, LoadDetails{adUnitId}), std::nullopt);
            else done(nullptr, LoadError{kNoFillCode, "No fill."});
        },
        script_.latencyFrames);
}

std::shared_ptr<BannerView> AdService::CreateBanner(const std::string& adUnitId, BannerSize, BannerPosition)
{
    ++counters_.bannersCreated;
    return std::make_shared<BannerView>(*this, adUnitId);
}

void AdService::Show(FullScreenAd& ad, std::function<void(EarnedReward)> onEarned)
{
    // Requires the ad to be owned by a shared_ptr; this copy keeps it alive in the queued calls
    // even if the game drops its own.
    const std::shared_ptr<FullScreenAd> self = ad.shared_from_this();
    const auto failToOpen = [this, self](LoadError error) {
        ++counters_.failedToOpen;
        Post([self, error] { self->onFailedToOpen.Notify(error); });
    };
    if (!ad.CanShow()) {
        failToOpen({kNotReadyCode, "The ad is not ready to be shown."});
        return;
    }
    // Set before the busy test, so an ad refused because another is showing is used up as well.
    ad.shown_ = true;
    if (showing_) {
        failToOpen({kBusyCode, "Another full-screen ad is showing."});
        return;
    }
    showing_ = self;
    ++(ad.format() == AdFormat::Interstitial ? counters_.interstitialShown : counters_.rewardedShown);
    SetCovered(true);
    // Queued ahead of Present because InstantPresenter calls Finish from inside it; in this order
    // listeners get opened and impression before paid and closed.
    Post([self] {
        self->onOpened.Notify();
        self->onImpression.Notify();
    });
    presenter_->Present(ad.format(), script_.show,
                        [this, self, onEarned](bool watched) { Finish(self, watched, onEarned); });
}

void AdService::Finish(const std::shared_ptr<FullScreenAd>& ad, bool watched,
                       const std::function<void(EarnedReward)>& onEarned)
{
    if (showing_ == ad) showing_.reset();
    SetCovered(showing_ != nullptr);
    // 0 when unwatched or without a listener, as for interstitials; otherwise 1, or 2 with
    // repeatEarned.
    const int earnedCount = watched && onEarned ? (script_.repeatEarned ? 2 : 1) : 0;
    Post([ad, watched, onEarned, earnedCount] {
        if (watched) ad->onPaid.Notify();
        for (int i = 0; i < earnedCount; ++i) onEarned(EarnedReward{"reward", 1.0});
        ad->onClosed.Notify();
    });
}

void AdService::SetCovered(bool covered)
{
    FrameTime& time = engine().mutableTime();
    // pausedByAd_ marks a pause made here, so it is still lifted if pausing is switched off while
    // the ad is up.
    if (covered && pauseWhileShowing_ && !pausedByAd_) {
        pausedByAd_ = true;
        time.paused = true;
    } else if (!covered && pausedByAd_) {
        pausedByAd_ = false;
        time.paused = false;
    }
}

void AdService::Post(std::function<void()> call, int frames)
{
    // At least one frame ahead: a call posted in frame 10 with frames 0 or 1 is due in frame 11.
    posted_.push_back({engine().time().frameCount + std::max(1, frames), std::move(call)});
}

void AdService::OnPhase(Phase phase)
{
    if (phase != Phase::EndOfFrame || posted_.empty()) return;
    const long long now = engine().time().frameCount;
    // Calls may post more: those wait for a later frame.
    const auto notYet = std::stable_partition(posted_.begin(), posted_.end(),
                                              [now](const Posted& p) { return p.frame > now; });
    // The partition keeps posting order within each part: at frame 10, entries for 11, 10, 12 and
    // 10 become 11, 12, then the two 10s. The due ones are moved out before the loop because a
    // call that posts can reallocate posted_.
    std::vector<Posted> due(std::make_move_iterator(notYet), std::make_move_iterator(posted_.end()));
    posted_.erase(notYet, posted_.end());
    for (Posted& p : due) p.call();
}

void AdService::Shutdown()
{
    // Waiting calls are dropped without running, along with their references to ads.
    posted_.clear();
    presenter_ = std::make_unique<InstantPresenter>();
    showing_.reset();
}

}  // namespace engine::ads
