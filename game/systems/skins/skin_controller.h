#pragma once
// The skin shop's floor zone: standing on it for half a second opens the
// shop, once per stay; leaving drains the bar but leaves the shop open.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "game/systems/zones/slider_fill_zone.h"

namespace game {

class SkinController : public engine::Component {
public:
    bool isPlayerHere = false;
    // The stand-to-open bar, 0 to 1.
    engine::Ref<engine::Slider> slider;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<SkinController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    SliderFillZone fill_;
};

}  // namespace game
