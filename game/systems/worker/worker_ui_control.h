#pragma once
// A temporary hire's countdown card on the HUD: the worker's picture and
// name, the time left and a bar. At 30 s or less an ad button offers another
// full hire; its reward raises the purchase for this card's worker.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class WorkerUIControl : public engine::Component {
public:
    static constexpr float kOfferAdBelow = 30.0f;
    static constexpr const char* kRefreshSuffix = "RefreshTimer";

    engine::Ref<engine::Text> remainingText;
    engine::Ref<engine::Text> workerNameText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> image;
    // The ad button, hidden in the template.
    engine::Ref<engine::Button> adObject;
    std::string workerName;

    // A new card: the bar's maximum is this first time.
    void SetValues(float time, const std::string& icon, const std::string& name);
    void UpdateValues(float time);
    // The ad button: another full hire for a rewarded ad.
    void RefreshTimer();
    std::string RefreshId() const { return workerName + kRefreshSuffix; }
    bool adShown() const { return adObject && adObject->object().activeSelf(); }

    static void DeclareFields(engine::FieldTable<WorkerUIControl>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RewardedClaim(const std::string& id);
    void UpdateWorkerNameText(const std::string& language);
    void ShowAd(bool shown);
};

}  // namespace game
