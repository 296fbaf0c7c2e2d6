#pragma once
// The windowed stand-in for a full-screen ad: a card on its own canvas that
// covers the game for a few seconds of real time and then goes away, watched
// to the end. Its close button ("AdCard/Close"), or Escape, ends it early, unwatched. It
// lives across scene loads under the root object "AdCard".
#include <functional>
#include <memory>

#include "engine/ads/ad_presenter.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace engine::ads {

class AdCard : public Component {
public:
    static constexpr const char* kRootName = "AdCard";
    static constexpr float kLength = 5.0f;

    // Builds the card, hidden, in `engine`.
    static AdCard* Build(Engine& engine);

    void Show(AdFormat format, std::function<void(bool watched)> closed);
    bool isShown() const { return closed_ != nullptr; }

protected:
    void Update() override;

private:
    void ShowCountdown();
    void End(bool watched);

    Ref<Text> title_;
    Ref<Text> countdown_;
    float remaining_ = 0.0f;
    std::function<void(bool watched)> closed_;
};

// Presents every shown ad on the card; an ad watched to the end pays when
// the network's script says it pays.
class CardPresenter : public AdPresenter {
public:
    explicit CardPresenter(Engine& engine) : card_(AdCard::Build(engine)) {}
    void Present(AdFormat format, ShowOutcome scripted, std::function<void(bool watched)> finished) override;

private:
    Ref<AdCard> card_;
};

}  // namespace engine::ads
