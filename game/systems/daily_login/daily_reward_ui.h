#pragma once
// One day cell of the login calendar: the two rewards with their amounts,
// check marks and locks, the claim button, the not-yet and all-claimed covers
// and the day's label, which follows the language.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/daily_login/daily_reward_data.h"

namespace game {

class DailyRewardUI : public engine::Component {
public:
    engine::Ref<engine::Image> normalRewardIcon;
    engine::Ref<engine::Image> premiumRewardIcon;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Object> claimedTransform;
    engine::Ref<engine::Object> notAvailableTransform;
    engine::Ref<engine::Object> checkNormalIcon;
    engine::Ref<engine::Object> checkPremiumIcon;
    engine::Ref<engine::Object> lockNormalIcon;
    engine::Ref<engine::Object> lockPremiumIcon;
    engine::Ref<engine::Text> normalAmountText;
    engine::Ref<engine::Text> premiumAmountText;
    engine::Ref<engine::Text> dayText;
    int day = 0;

    void SetRewardData(const DailyRewardData& data, int dayIndex, bool available, bool claimedNormal,
                       bool claimedPremium);

    static void DeclareFields(engine::FieldTable<DailyRewardUI>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLanguageChanged(std::string language);
    void SetDayText();
};

}  // namespace game
