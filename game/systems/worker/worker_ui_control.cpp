/*
 * Drives one worker's countdown card from its first values to the renewal of the hire. SetValues
 * stores the worker's name and sets up the bar, then UpdateValues refreshes the time and brings up
 * the ad button near the end. A click asks SDKManager for a rewarded ad under this card's id, and
 * the claim comes back through RewardClaimedEvent, where RewardedClaim raises the purchase. The
 * stored name ties these steps together, since both the id and the purchase are built from it.
 */
#include "game/systems/worker/worker_ui_control.h"

#include "engine/content/component_registry.h"
#include "game/managers/sdk_manager.h"
#include "game/systems/worker/worker_texts.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(WorkerUIControl);

void WorkerUIControl::DeclareFields(engine::FieldTable<WorkerUIControl>& f)
{
    f("remainingText", &WorkerUIControl::remainingText);
    f("workerNameText", &WorkerUIControl::workerNameText);
    f("slider", &WorkerUIControl::slider);
    f("image", &WorkerUIControl::image);
    f("adObject", &WorkerUIControl::adObject);
}

std::string WorkerUIControl::Validate() const
{
    // The image is not required: SetValues skips the picture when there is none.
    if (!remainingText || !workerNameText || !slider || !adObject)
        return "a worker card needs remainingText, workerNameText, slider and adObject";
    return {};
}

void WorkerUIControl::OnEnabled()
{
    Events::RewardClaimedEvent.Add(this, &WorkerUIControl::RewardedClaim);
    Events::ChangeLanguageEvent.Add(this, &WorkerUIControl::UpdateWorkerNameText);
    if (adObject) adObject->onClick.Add(this, [this] { RefreshTimer(); });
}

void WorkerUIControl::OnDisabled()
{
    Events::RewardClaimedEvent.Remove(this, &WorkerUIControl::RewardedClaim);
    Events::ChangeLanguageEvent.Remove(this, &WorkerUIControl::UpdateWorkerNameText);
    if (adObject) adObject->onClick.RemoveAllOf(this);
}

void WorkerUIControl::SetValues(float time, const std::string& icon, const std::string& name)
{
    workerName = name;
    if (image && !icon.empty()) image->sprite = icon;
    // The maximum goes in before UpdateValues sets the value, so a new card starts with a full
    // bar.
    if (slider) slider->SetMaxValue(time);
    UpdateWorkerNameText({});
    UpdateValues(time);
}

void WorkerUIControl::UpdateValues(float time)
{
    if (slider) slider->SetValue(time);
    if (remainingText) remainingText->SetText(WorkerTexts::Countdown(time));
    // Testing adShown() keeps this from activating the button again on each update below the
    // limit. A later, longer time does not hide it; RewardedClaim does.
    if (time <= kOfferAdBelow && !adShown()) ShowAd(true);
}

void WorkerUIControl::RefreshTimer() { SDKManager::ShowRewardedAdIfReady(RefreshId()); }

void WorkerUIControl::RewardedClaim(const std::string& id)
{
    // The event reaches every listening card, so each one picks out its own claim by id.
    if (id != RefreshId()) return;
    ShowAd(false);
    Events::WorkerPurchaseEvent.Raise(workerName, false);
}

void WorkerUIControl::UpdateWorkerNameText(const std::string&)
{
    if (workerNameText) workerNameText->SetText(WorkerTexts::Lookup(workerName));
}

void WorkerUIControl::ShowAd(bool shown)
{
    if (adObject) adObject->object().SetActive(shown);
}

}  // namespace game
