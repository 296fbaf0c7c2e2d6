/*
 * Assembles a modal card from UI objects, counts it down in real time and reports whether it ran
 * to the end. CardPresenter hands each ad to Show, Update drives the countdown, and both the timer
 * and the close button finish through End. The stored callback doubles as the shown flag: Show
 * sets it and End clears it.
 */
#include "engine/ads/ad_card.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/rect_transform.h"

namespace engine::ads {

namespace {

// Above every game canvas.
constexpr int kCardSortOrder = 1000;
constexpr glm::vec2 kCanvasSize{1080.0f, 1920.0f};

Object* Element(Engine& engine, Transform& parent, const char* name, glm::vec2 at, glm::vec2 size)
{
    Object* o = engine.CreateObject(name, &parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

Text* Label(Engine& engine, Transform& parent, const char* name, glm::vec2 at, const char* text, float fontSize)
{
    auto* label = Element(engine, parent, name, at, {900.0f, 120.0f})->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    return label;
}

}  // namespace

AdCard* AdCard::Build(Engine& engine)
{
    Object* root = engine.CreateObject(kRootName);
    // Hidden before any component is added, so the half-built card does not appear on screen.
    root->SetActive(false);
    engine.KeepAcrossScenes(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = kCanvasSize;
    canvas->sortOrder = kCardSortOrder;
    Object* backdrop = Element(engine, root->transform(), "Backdrop", {0.0f, 0.0f}, kCanvasSize);
    backdrop->AddComponent<Image>()->color = {0.08f, 0.09f, 0.13f, 1.0f};
    Object* panel = Element(engine, root->transform(), "Panel", {0.0f, 80.0f}, {860.0f, 1100.0f});
    panel->AddComponent<Image>()->color = {0.98f, 0.82f, 0.25f, 1.0f};
    auto* card = root->AddComponent<AdCard>();
    card->title_.Reset(Label(engine, root->transform(), "Title", {0.0f, 360.0f}, "Advertisement", 64.0f));
    card->title_->color = {0.1f, 0.1f, 0.15f, 1.0f};
    Label(engine, root->transform(), "Message", {0.0f, 120.0f}, "Thanks for watching!", 48.0f)->color = {0.1f, 0.1f, 0.15f, 1.0f};
    card->countdown_.Reset(Label(engine, root->transform(), "Countdown", {0.0f, -380.0f}, "", 48.0f));
    card->countdown_->color = {0.1f, 0.1f, 0.15f, 1.0f};
    Object* close = Element(engine, root->transform(), "Close", {420.0f, 820.0f}, {120.0f, 120.0f});
    close->AddComponent<Image>()->color = {0.85f, 0.25f, 0.25f, 1.0f};
    close->GetComponent<Image>()->sprite = "icon.close";
    auto* closeButton = close->AddComponent<Button>();
    closeButton->onClick.Add(card, [card] { card->End(false); });
    root->AddComponent<ModalPanel>()->closeButton.Reset(closeButton);
    return card;
}

// `closed` must hold a callable: isShown() tests it, and with an empty one Update would return
// early and the countdown would not run.
void AdCard::Show(AdFormat format, std::function<void(bool watched)> closed)
{
    closed_ = std::move(closed);
    remaining_ = kLength;
    if (Text* title = title_.get()) title->SetText(format == AdFormat::Rewarded ? "Rewarded advertisement" : "Advertisement");
    ShowCountdown();
    object().SetActive(true);
}

void AdCard::Update()
{
    if (!isShown()) return;
    // Game time stands still under the card: count real time.
    remaining_ -= Time().unscaledDeltaTime;
    if (remaining_ > 0.0f) ShowCountdown();
    else End(true);
}

void AdCard::ShowCountdown()
{
    // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; Update ends the card at zero, so 0
    // is not displayed.
    if (Text* text = countdown_.get()) text->SetText("Ends in " + std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void AdCard::End(bool watched)
{
    if (!isShown()) return;
    object().SetActive(false);
    // Emptied before the call, so isShown() is already false and the callback may show the card
    // again. A moved-from std::function has no guaranteed state, hence the explicit null.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    closed(watched);
}

void CardPresenter::Present(AdFormat format, ShowOutcome scripted, std::function<void(bool watched)> finished)
{
    AdCard* card = card_.get();
    // With the card gone, the ad finishes at once with the scripted outcome, so the caller still
    // gets its answer.
    if (!card) {
        finished(scripted == ShowOutcome::Pay);
        return;
    }
    // Both must agree: running to the end under a scripted Close reports false, and so does the
    // close button under Pay.
    card->Show(format, [scripted, finished = std::move(finished)](bool watched) {
        finished(watched && scripted == ShowOutcome::Pay);
    });
}

}  // namespace engine::ads
