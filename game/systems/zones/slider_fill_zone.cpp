/*
 * Fills a slider while a visit lasts and calls back once it is full, or drains it after leaving.
 * Enter and Leave both raise visit_, which outdates whichever routine was running before; each
 * routine compares its own number with it before writing the bar again.
 */
#include "game/systems/zones/slider_fill_zone.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

int SliderFillZone::Enter(engine::Component& owner, FullCall full)
{
    owner.StartRoutine(Fill(this, ++visit_, std::move(full)));
    return visit_;
}

void SliderFillZone::Leave(engine::Component& owner) { owner.StartRoutine(Drain(this, ++visit_)); }

void SliderFillZone::Show(float value) const
{
    if (slider) slider->SetValue(value);
}

engine::Routine SliderFillZone::Fill(SliderFillZone* zone, int visit, FullCall full)
{
    // The bar grows from the frame of entry; the action follows a frame after it is full.
    float t = 0.0f;
    // The lower bound keeps a duration of zero from dividing by zero.
    const float duration = std::max(zone->fillDuration, 1e-6f);
    while (true) {
        if (!zone->IsCurrent(visit)) co_return;
        t += engine::DeltaTime();
        zone->Show(std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::NextFrame();
        // The visit may have ended during the frame wait, so it is tested again before the action
        // fires.
        if (!zone->IsCurrent(visit)) co_return;
        if (t >= duration) {
            full(visit);
            co_return;
        }
    }
}

engine::Routine SliderFillZone::Drain(SliderFillZone* zone, int visit)
{
    // Draining starts from the bar's present value: left at 0.5, it stands at 0.25 halfway
    // through.
    const float start = zone->slider ? zone->slider->value() : 0.0f;
    const float duration = std::max(zone->drainDuration, 1e-6f);
    float t = 0.0f;
    while (t < duration && zone->IsCurrent(visit)) {
        t += engine::DeltaTime();
        zone->Show(start * (1.0f - std::clamp(t / duration, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
}

}  // namespace game
