#pragma once
// The trash bin: after the player stands in it for 0.5 s, the carried items
// leave one every 0.2 s, each thrown in an arc into the bin.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "engine/ui/slider.h"

namespace game {

class TrashController : public engine::Component {
public:
    // The stand-to-activate fill, 0 to 1.
    engine::Ref<engine::Slider> slider;
    bool isPlayerHere = false;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<TrashController>& f);

private:
    engine::Routine Fill();
    engine::Routine Take();
    engine::Routine Drain();
    void SetSlider(float value);
    float SliderValue() const;
    // One of each at a time: a quick exit and re-entry must not start a
    // second taking loop or let a drain fight a fill.
    void StopAll();

    engine::RoutineHandle fill_;
    engine::RoutineHandle take_;
    engine::RoutineHandle drain_;
};

}  // namespace game
