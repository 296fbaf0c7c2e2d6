/*
 * Drives the rating prompt from wake to answer. Wake claims the shared instance and uses up a
 * pending RateUsRequest, SelectStar records the choice and repaints the stars, and RateButton
 * branches on the recorded value. A high rating is handled at once, while a low one runs as a
 * routine that closes the panel and stores the answer in timed steps. Both paths end in the stored
 * key that ShowRateUs tests before opening.
 */
#include "game/controllers/rate_us_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/rate_us_request.h"

namespace game {

REGISTER_COMPONENT(RateUsController);

void RateUsController::DeclareFields(engine::FieldTable<RateUsController>& f)
{
    f("rateValue", &RateUsController::rateValue);
    f("starsFilled", &RateUsController::starsFilled);
    f("thanksPanel", &RateUsController::thanksPanel);
    f("androidURL", &RateUsController::androidURL);
}

void RateUsController::DeclareMethods(engine::MethodTable<RateUsController>& m)
{
    m("ShowRateUs", &RateUsController::ShowRateUs);
    m("SelectStar", &RateUsController::SelectStar);
    m("LaterButton", &RateUsController::LaterButton);
    m("RateButton", &RateUsController::RateButton);
}

void RateUsController::Wake()
{
    if (!instance) instance.Reset(this);
    url = androidURL;
    // The instance test must come first: Take clears the request, so a second prompt evaluating it
    // would use up the ask without being the one to open.
    if (instance.get() == this && engine().Get<RateUsRequest>().Take()) ShowRateUs();
}

void RateUsController::ShowRateUs()
{
    if (engine().Get<engine::Prefs>().HasKey(kRatedKey)) return;
    shown_ = true;
    engine::ScaleTo(transform(), 1.0f, kPanelSeconds);
}

int RateUsController::StarsShownFor(int value) const
{
    // With five images, 7 gives 5 and -2 gives 0, so the loop in SelectStar stays inside the
    // vector.
    return std::clamp(value, 0, static_cast<int>(starsFilled.size()));
}

void RateUsController::SelectStar(int value)
{
    // The raw value is kept, not the clamped one, so the store threshold does not depend on how
    // many images are set.
    rateValue = value;
    // Clearing every star first lets a lower choice take effect: going from 5 to 2 must turn three
    // off.
    for (auto& star : starsFilled)
        if (star) star->object().SetActive(false);
    const int shown = StarsShownFor(value);
    for (int i = 0; i < shown; ++i)
        if (auto& star = starsFilled[static_cast<size_t>(i)]) star->object().SetActive(true);
}

void RateUsController::LaterButton() { ClosePrompt(); }

void RateUsController::RateButton()
{
    // rateValue starts at 3, so pressing the button without choosing a star takes the thank-you
    // path.
    if (rateValue < kOpensStoreFrom) {
        StartRoutine(Thanks(this));
        return;
    }
    transform().SetLocalScale(glm::vec3(0.0f));
    StoreAnswer();
    OpenStorePage();
}

engine::Routine RateUsController::Thanks(RateUsController* self)
{
    if (self->thanksPanel) engine::ScaleTo(*self->thanksPanel, 1.0f, kPanelSeconds);
    // Counted from the press, closing starts after 1 s and the answer is stored after 2 s, which
    // leaves the 0.3 s shrink time to finish before the component is disabled.
    co_await engine::WaitSeconds(kThanksWait);
    self->ClosePrompt();
    co_await engine::WaitSeconds(kThanksWait);
    self->StoreAnswer();
    self->SetEnabled(false);
}

void RateUsController::ClosePrompt() { engine::ScaleTo(transform(), 0.0f, kPanelSeconds); }

void RateUsController::StoreAnswer() { engine().Get<engine::Prefs>().SetString(kRatedKey, ""); }

void RateUsController::OpenStorePage()
{
    auto& device = engine().Get<engine::Device>();
    if (url.empty()) {
        device.Log("No store address is set: nothing to open");
        return;
    }
    device.OpenUrl(url);
}

}  // namespace game
