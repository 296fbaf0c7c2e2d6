#pragma once
// A tween of one blend-shape weight (0..100) of a look slot. Killed with
// KillTweensOf(&renderer); destroying the renderer ends it quietly.
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/tweens/tween.h"

namespace engine {

Tween BlendShapeTo(SkinnedMeshRenderer& renderer, int index, float weight, float duration);

}  // namespace engine
