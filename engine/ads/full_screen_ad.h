#pragma once
// A loaded interstitial or rewarded ad. It can be shown once: CanShow is
// false from the show on, and after Destroy. Its notifications reach the
// listeners in the order they were added, on the main thread, in a frame
// after the one that caused them. Destroy is safe anywhere, also inside one
// of its own notifications.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/ui/listeners.h"

namespace engine::ads {

class AdService;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdService& service, AdFormat format, LoadDetails details);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    bool CanShow() const { return !shown_ && !destroyed_; }
    const LoadDetails& loadDetails() const { return details_; }
    AdFormat format() const { return format_; }
    bool destroyed() const { return destroyed_; }
    void Destroy() { destroyed_ = true; }

    Listeners<> onPaid;
    Listeners<> onImpression;
    Listeners<> onClicked;
    Listeners<> onOpened;
    Listeners<> onClosed;
    Listeners<LoadError> onFailedToOpen;

protected:
    void Present(std::function<void(EarnedReward)> onEarned);

private:
    friend class AdService;
    AdService& service_;
    AdFormat format_;
    LoadDetails details_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdService& service, LoadDetails details)
        : FullScreenAd(service, AdFormat::Interstitial, std::move(details))
    {
    }
    void Show() { Present({}); }
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(AdService& service, LoadDetails details) : FullScreenAd(service, AdFormat::Rewarded, std::move(details))
    {
    }
    void Show(std::function<void(EarnedReward)> onEarned) { Present(std::move(onEarned)); }
};

enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

// A banner view: made once, loaded on request; its failures are not reported.
class BannerView {
public:
    BannerView(AdService& service, std::string adUnitId) : service_(service), adUnitId_(std::move(adUnitId)) {}
    void Load(Request request);
    void Destroy() { destroyed_ = true; }
    const std::string& adUnitId() const { return adUnitId_; }
    bool destroyed() const { return destroyed_; }

private:
    AdService& service_;
    std::string adUnitId_;
    bool destroyed_ = false;
};

}  // namespace engine::ads
