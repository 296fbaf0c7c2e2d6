/*
 * Sets the UI manager's income multiplier to 1 when the boost switches on and to 0 when it
 * switches off, and opens the offer panel on request only while the boost is off. Without a UI
 * manager, switching changes no multiplier.
 */
#include "game/systems/offers/rewarded_multiplier.h"

#include "engine/content/component_registry.h"
#include "game/managers/ui_manager.h"

namespace game {

REGISTER_COMPONENT(RewardedMultiplier);

namespace {

void SetIncomeMultiplier(int multiplier)
{
    if (UIManager* ui = UIManager::Instance.get()) ui->SetMultiplier(multiplier);
}

}  // namespace

void RewardedMultiplier::DeclareFields(engine::FieldTable<RewardedMultiplier>& f) { DeclareZoneFields(f); }

void RewardedMultiplier::DeclareMethods(engine::MethodTable<RewardedMultiplier>& m)
{
    m("ShowRewardedPanel", &RewardedMultiplier::ShowRewardedPanel);
}

void RewardedMultiplier::ShowRewardedPanel()
{
    if (Offers()) OpenPanel();
}

void RewardedMultiplier::SwitchOn() { SetIncomeMultiplier(1); }

void RewardedMultiplier::SwitchOff() { SetIncomeMultiplier(0); }

}  // namespace game
