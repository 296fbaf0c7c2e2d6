#pragma once
// The special offer: ten minutes of game time into every run its button
// shows, and the offer panel opens by itself when "SpecialOfferShowed" is
// absent, which it is on the first run and again after a start that found it
// more than 24 hours old (or unreadable). What the panel offers is scene
// content; its buttons open and close it.
#include <string_view>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class SpecialOfferController : public engine::Component {
public:
    static constexpr std::string_view kShowedKey = "SpecialOfferShowed";
    static constexpr double kButtonAfter = 600.0;
    static constexpr double kReopenAfterHours = 24.0;
    static constexpr float kButtonSeconds = 0.2f;
    static constexpr float kPanelSeconds = 0.3f;

    engine::Ref<engine::Transform> offerButton;
    engine::Ref<engine::Transform> offerPanel;

    void ShowPanel(float scale);

    bool buttonShown() const { return buttonShown_; }
    bool panelOpenedByItself() const { return panelOpened_; }

    static void DeclareFields(engine::FieldTable<SpecialOfferController>& f);
    static void DeclareMethods(engine::MethodTable<SpecialOfferController>& m);

protected:
    void Start() override;

private:
    static engine::Routine ShowLater(SpecialOfferController* self);
    void ForgetAnOldShowing();

    bool buttonShown_ = false;
    bool panelOpened_ = false;
};

}  // namespace game
