#pragma once
// How a shown full-screen ad reaches the player. Headless, it is over at
// once; in a window a card covers the game until its close button is
// pressed. `finished` runs once, with whether the ad was watched to its reward.
#include <functional>

#include "engine/ads/ad_script.h"
#include "engine/ads/ad_types.h"

namespace engine::ads {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(AdFormat format, ShowOutcome scripted, std::function<void(bool watched)> finished) = 0;
};

class InstantPresenter : public AdPresenter {
public:
    void Present(AdFormat, ShowOutcome scripted, std::function<void(bool watched)> finished) override
    {
        finished(scripted == ShowOutcome::Pay);
    }
};

}  // namespace engine::ads
