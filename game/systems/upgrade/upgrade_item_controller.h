#pragma once
// The on-screen parts of one upgrade menu row.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class UpgradeItemController : public engine::Component {
public:
    static constexpr int kUnnumbered = 999;

    // Set when the menu registers the row: 21 to 25.
    int ID = kUnnumbered;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> ticketAmountText;
    // Shown at the top level.
    engine::Ref<engine::Object> maxButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> rewardedAdButton;
    engine::Ref<engine::Button> ticketButton;
    // Shown while the money balance is below the price.
    engine::Ref<engine::Object> lockImage;
    // Shown while the level costs no money.
    engine::Ref<engine::Object> freeButton;

    static void DeclareFields(engine::FieldTable<UpgradeItemController>& f);
    std::string Validate() const override;
};

}  // namespace game
