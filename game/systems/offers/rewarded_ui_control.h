#pragma once
// One countdown row of a running timed reward: "mm:ss", a bar, the reward's
// icon, and a button that extends the reward by a rewarded ad once 30 s or
// less are left. An ad earned under the row's title + "RefreshTimer" is
// passed on as Events::RewardRefreshEvent.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

class RewardedUIControl : public engine::Component {
public:
    static constexpr float kExtendFrom = 30.0f;
    static constexpr const char* kRefreshSuffix = "RefreshTimer";
    // The one reward whose row never offers an extension.
    static constexpr const char* kNoExtensionTitle = "Super Hero Costume";

    engine::Ref<engine::Text> remainingText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Object> adObject;
    std::string title;

    // "mm:ss" of the whole seconds left; never below "00:00".
    static std::string Countdown(float remainingTime);

    // The bar's maximum is the time given here.
    void SetValues(float remainingTime, const engine::Sprite* icon, const std::string& workerName);
    void UpdateValues(float remainingTime);
    void RefreshTimer();
    void RewardedClaim(const std::string& id);

    static void DeclareFields(engine::FieldTable<RewardedUIControl>& f);
    static void DeclareMethods(engine::MethodTable<RewardedUIControl>& m);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowTime(float remainingTime);
};

}  // namespace game
