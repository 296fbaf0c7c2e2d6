/*
 * Builds a float tween that reads and writes through the renderer's weight accessors, so their
 * index check and clamp apply to each value.
 */
#include "engine/animation/blend_shape_tween.h"

#include "engine/tweens/value_tween.h"

namespace engine {

Tween BlendShapeTo(SkinnedMeshRenderer& renderer, int index, float weight, float duration)
{
    SkinnedMeshRenderer* slot = &renderer;
    return FloatTo([slot, index] { return slot->GetBlendShapeWeight(index); },
                   [slot, index](float w) { slot->SetBlendShapeWeight(index, w); }, weight, duration, slot);
}

}  // namespace engine
