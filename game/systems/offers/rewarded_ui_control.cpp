/*
 * Shows one timed reward as a countdown with a slider and offers an ad to extend it. SetValues
 * comes first, as it sets the slider's range and the title; UpdateValues then redraws the time and
 * reveals the ad button. The button requests an ad under the title plus a suffix, and a claim with
 * that identifier makes the row raise RewardRefreshEvent with the plain title.
 */
#include "game/systems/offers/rewarded_ui_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/component_registry.h"
#include "game/managers/sdk_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(RewardedUIControl);

void RewardedUIControl::DeclareFields(engine::FieldTable<RewardedUIControl>& f)
{
    f("remainingText", &RewardedUIControl::remainingText);
    f("slider", &RewardedUIControl::slider);
    f("image", &RewardedUIControl::image);
    f("adObject", &RewardedUIControl::adObject);
    f("title", &RewardedUIControl::title);
}

void RewardedUIControl::DeclareMethods(engine::MethodTable<RewardedUIControl>& m)
{
    m("RefreshTimer", &RewardedUIControl::RefreshTimer);
}

std::string RewardedUIControl::Validate() const
{
    return remainingText && slider && adObject ? std::string()
                                               : "a countdown row needs remainingText, slider and adObject";
}

void RewardedUIControl::OnEnabled() { Events::RewardClaimedEvent.Add(this, &RewardedUIControl::RewardedClaim); }

void RewardedUIControl::OnDisabled() { Events::RewardClaimedEvent.Remove(this, &RewardedUIControl::RewardedClaim); }

// Fractions are dropped, so 125.7 reads 02:05. Minutes do not roll over into hours: 3600 reads
// 60:00. A negative time reads 00:00.
std::string RewardedUIControl::Countdown(float remainingTime)
{
    // Whole seconds, capped so the text stays two numbers however long the reward.
    const double seconds = std::clamp(std::floor(static_cast<double>(remainingTime)), 0.0, 1e9);
    const long long whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

void RewardedUIControl::ShowTime(float remainingTime)
{
    if (remainingText) remainingText->SetText(Countdown(remainingTime));
}

void RewardedUIControl::SetValues(float remainingTime, const engine::Sprite* icon, const std::string& workerName)
{
    ShowTime(remainingTime);
    // The time given here becomes the full length of the slider, so a later extension needs
    // another SetValues to widen it; a negative time gives a maximum of 0.
    if (slider) slider->SetMaxValue(std::max(remainingTime, 0.0f));
    if (image && icon) image->sprite = icon->name;
    title = workerName;
}

void RewardedUIControl::UpdateValues(float remainingTime)
{
    ShowTime(remainingTime);
    if (slider) slider->SetValue(remainingTime);
    // This only ever shows the button; hiding it is left to RewardedClaim. The activeSelf test
    // avoids activating it again on each update, and a row titled kNoExtensionTitle never gets it.
    if (adObject && remainingTime <= kExtendFrom && !adObject->activeSelf() && title != kNoExtensionTitle)
        adObject->SetActive(true);
}

void RewardedUIControl::RefreshTimer() { SDKManager::ShowRewardedAdIfReady(title + kRefreshSuffix); }

void RewardedUIControl::RewardedClaim(const std::string& id)
{
    // Each enabled row hears every claim, so the full identifier, title and suffix together, picks
    // out the one whose ad was watched.
    if (id != title + kRefreshSuffix) return;
    // The button stays hidden until UpdateValues next sees a time at or below kExtendFrom.
    if (adObject) adObject->SetActive(false);
    Events::RewardRefreshEvent.Raise(title);
}

}  // namespace game
