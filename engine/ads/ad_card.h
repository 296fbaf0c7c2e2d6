#pragma once
// The windowed stand-in for a full-screen ad: a card on its own canvas that
// covers the game, counts down for a few seconds and then offers a close
// button. It lives across scene loads under the root object "AdCard"; its
// button is "AdCard/Close".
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
    static constexpr float kCloseAfter = 3.0f;

    // Builds the card, hidden, in `engine`.
    static AdCard* Build(Engine& engine);

    void Show(AdFormat format, std::function<void()> closed);
    bool isShown() const { return closed_ != nullptr; }

protected:
    void Update() override;

private:
    void ShowCountdown();
    void Close();

    Ref<Text> title_;
    Ref<Text> countdown_;
    Ref<Object> closeButton_;
    float remaining_ = 0.0f;
    std::function<void()> closed_;
};

// Presents every shown ad on the card; the ad counts as watched when the
// network's script says it pays.
class CardPresenter : public AdPresenter {
public:
    explicit CardPresenter(Engine& engine) : card_(AdCard::Build(engine)) {}
    void Present(AdFormat format, ShowOutcome scripted, std::function<void(bool watched)> finished) override;

private:
    Ref<AdCard> card_;
};

}  // namespace engine::ads
