#pragma once
// The trash bin: after the player stands in it for 0.5 s, the carried items
// leave one every 0.2 s, each thrown in an arc into the bin.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "engine/ui/slider.h"
#include "game/systems/zones/slider_fill_zone.h"

namespace game {

class TrashController : public engine::Component {
public:
    // The stand-to-activate fill, 0 to 1.
    engine::Ref<engine::Slider> slider;
    bool isPlayerHere = false;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<TrashController>& f);

protected:
    void Wake() override;

private:
    // Takes items while the visit that filled the bar lasts.
    static engine::Routine Take(TrashController* bin, int visit);

    SliderFillZone fill_;
};

}  // namespace game
