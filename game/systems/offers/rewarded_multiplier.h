#pragma once
// Doubled income for a time: the UI manager's income multiplier is 1 while
// it runs, which every pay-out reads. While it runs the zone sells nothing,
// so no tickets are ever paid for a boost already bought.
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "game/systems/offers/timed_boost.h"

namespace game {

class RewardedMultiplier : public TimedBoost {
public:
    void ShowRewardedPanel();

    static void DeclareFields(engine::FieldTable<RewardedMultiplier>& f);
    static void DeclareMethods(engine::MethodTable<RewardedMultiplier>& m);

protected:
    bool Offers() const override { return !isOn; }
    void SwitchOn() override;
    void SwitchOff() override;
    void ClaimWhileOn() override {}
};

}  // namespace game
