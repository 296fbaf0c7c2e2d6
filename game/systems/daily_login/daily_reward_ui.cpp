#include "game/systems/daily_login/daily_reward_ui.h"

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"

namespace game {

REGISTER_COMPONENT(DailyRewardUI);

namespace {

void ShowIcon(engine::Image* image, const DailyReward& reward)
{
    if (image && !reward.icon.empty())
        engine::ShowSprite(*image, engine::Engine::Current().Get<engine::Content>(), reward.icon);
}

void ShowAmount(engine::Text* text, int amount)
{
    if (!text) return;
    text->SetText(std::to_string(amount));
    text->object().SetActive(amount != 0);
}

void Show(const engine::Ref<engine::Object>& marker, bool shown)
{
    if (marker) marker->SetActive(shown);
}

}  // namespace

void DailyRewardUI::DeclareFields(engine::FieldTable<DailyRewardUI>& f)
{
    f("normalRewardIcon", &DailyRewardUI::normalRewardIcon);
    f("premiumRewardIcon", &DailyRewardUI::premiumRewardIcon);
    f("claimButton", &DailyRewardUI::claimButton);
    f("claimedTransform", &DailyRewardUI::claimedTransform);
    f("notAvailableTransform", &DailyRewardUI::notAvailableTransform);
    f("checkNormalIcon", &DailyRewardUI::checkNormalIcon);
    f("checkPremiumIcon", &DailyRewardUI::checkPremiumIcon);
    f("lockNormalIcon", &DailyRewardUI::lockNormalIcon);
    f("lockPremiumIcon", &DailyRewardUI::lockPremiumIcon);
    f("normalAmountText", &DailyRewardUI::normalAmountText);
    f("premiumAmountText", &DailyRewardUI::premiumAmountText);
    f("dayText", &DailyRewardUI::dayText);
}

std::string DailyRewardUI::Validate() const { return claimButton ? std::string() : "claimButton is not set"; }

void DailyRewardUI::OnEnabled() { Events::ChangeLanguageEvent.Add(this, &DailyRewardUI::OnLanguageChanged); }

void DailyRewardUI::OnDisabled() { Events::ChangeLanguageEvent.Remove(this, &DailyRewardUI::OnLanguageChanged); }

void DailyRewardUI::OnLanguageChanged(std::string) { SetDayText(); }

void DailyRewardUI::SetRewardData(const DailyRewardData& data, int dayIndex, bool available, bool claimedNormal,
                                  bool claimedPremium)
{
    ShowIcon(normalRewardIcon.get(), data.normalReward);
    ShowIcon(premiumRewardIcon.get(), data.premiumReward);
    const bool allClaimed = claimedNormal && claimedPremium;
    if (claimButton) claimButton->object().SetActive(available && !allClaimed);
    Show(notAvailableTransform, !available);
    Show(lockNormalIcon, !available);
    Show(lockPremiumIcon, !available && !claimedPremium);
    Show(checkNormalIcon, claimedNormal);
    Show(checkPremiumIcon, claimedPremium);
    Show(claimedTransform, allClaimed);
    ShowAmount(normalAmountText.get(), data.normalItemAmount);
    ShowAmount(premiumAmountText.get(), data.premiumItemAmount);
    day = dayIndex;
    SetDayText();
}

void DailyRewardUI::SetDayText()
{
    if (!dayText) return;
    dayText->SetText(Localize("menu.day") + " " + std::to_string(day + 1));
}

}  // namespace game
