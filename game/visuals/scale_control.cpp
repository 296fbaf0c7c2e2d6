/*
 * Starts an endless scale tween when enabled and undoes it when disabled.
 */
#include "game/visuals/scale_control.h"

#include "engine/content/component_registry.h"
#include "engine/core/transform.h"
#include "engine/tweens/transform_tweens.h"

namespace game {

REGISTER_COMPONENT(ScaleControl);

void ScaleControl::DeclareFields(engine::FieldTable<ScaleControl>& f)
{
    f("targetScale", &ScaleControl::targetScale);
}

void ScaleControl::OnEnabled()
{
    // Taken afresh at each enabling, before the tween changes the scale, because OnDisabled
    // restores this value.
    initialScale_ = transform().localScale();
    // Loop count -1 repeats without end, and Yoyo plays every second loop backwards.
    engine::ScaleTo(transform(), targetScale, kHalfPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleControl::OnDisabled()
{
    transform().SetLocalScale(initialScale_);
    engine::KillTweensOf(&transform(), false);
}

}  // namespace game
