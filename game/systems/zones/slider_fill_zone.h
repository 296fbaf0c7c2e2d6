#pragma once
// The pad of zones that open, buy or take something: entering fills a slider
// and the zone acts once it is full; leaving drains the slider and cancels.
// Each entry and each exit begins a new visit. Routines carry the visit they
// belong to and stop as soon as it is no longer the current one, so a quick
// re-entry or a long frame never leaves two of them running.
#include <functional>

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "engine/ui/slider.h"

namespace game {

class SliderFillZone {
public:
    using FullCall = std::function<void(int visit)>;

    engine::Ref<engine::Slider> slider;
    float fillDuration = 0.5f;
    float drainDuration = 0.2f;

    // Starts a visit and its fill on `owner`; `full` runs one frame after the
    // bar is full, with the visit, if it is still current.
    int Enter(engine::Component& owner, FullCall full);
    // Ends the visit and drains the bar on `owner`.
    void Leave(engine::Component& owner);

    int visit() const { return visit_; }
    bool IsCurrent(int visit) const { return visit == visit_; }

private:
    static engine::Routine Fill(SliderFillZone* zone, int visit, FullCall full);
    static engine::Routine Drain(SliderFillZone* zone, int visit);
    void Show(float value) const;

    int visit_ = 0;
};

}  // namespace game
