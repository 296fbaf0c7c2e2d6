#pragma once
// The rating prompt (this object, at scale 0 until shown), opened by buy
// zones' scene actions until it is answered. Four or five stars open the
// store page with the device's link handler; fewer show the thank-you panel
// and close the prompt a moment later. Either answer stores "RateUs" and
// ends the prompt for good; the later button only closes it. Asked for
// before it woke (a bought zone asks in its own wake), it opens as it wakes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class RateUsController : public engine::Component {
public:
    // The first prompt to wake.
    static inline engine::Ref<RateUsController> instance;
    static constexpr std::string_view kRatedKey = "RateUs";
    static constexpr int kOpensStoreFrom = 4;
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr double kThanksWait = 1.0;

    int rateValue = 3;
    std::vector<engine::Ref<engine::Transform>> starsFilled;
    engine::Ref<engine::Transform> thanksPanel;
    std::string androidURL;
    std::string url;

    void ShowRateUs();
    void SelectStar(int value);
    void LaterButton();
    void RateButton();

    // The stars `value` shows: never fewer than 0 nor more than there are images.
    int StarsShownFor(int value) const;
    // Whether the prompt was opened this run.
    bool wasShown() const { return shown_; }

    static void DeclareFields(engine::FieldTable<RateUsController>& f);
    static void DeclareMethods(engine::MethodTable<RateUsController>& m);

protected:
    void Wake() override;

private:
    static engine::Routine Thanks(RateUsController* self);
    void ClosePrompt();
    void StoreAnswer();
    void OpenStorePage();

    bool shown_ = false;
};

}  // namespace game
