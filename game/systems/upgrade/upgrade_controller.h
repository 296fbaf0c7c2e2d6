#pragma once
// An upgrade pad: standing on it for half a second opens the upgrade menu on
// its panel; stepping off closes the menu (also when it had not opened).
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "game/systems/zones/slider_fill_zone.h"
#include "game/utilities/shared_types.h"

namespace game {

class UpgradeController : public engine::Component {
public:
    bool isPlayerHere = false;
    UpgradeMenuType upgradeMenuType = UpgradeMenuType::Upgrade;
    // The stand-to-open bar, 0 to 1.
    engine::Ref<engine::Slider> slider;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<UpgradeController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    SliderFillZone fill_;
};

}  // namespace game
