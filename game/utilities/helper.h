#pragma once
// Timed motion routines. Each returns an unstarted routine: the caller
// starts it on one of its own components, and it stops with that component.
// Every step adds the frame time, writes the value at t = clamp01(elapsed /
// duration) and waits a frame, so the last write is always t = 1, exactly
// the end value; a duration of 0 or less writes nothing. The objects are held
// by weak handles: a routine whose object is gone, even before it starts,
// ends without touching it.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/routines/routine.h"

namespace game::Helper {

using TransformRef = engine::Ref<engine::Transform>;

engine::Routine ScaleChanger(TransformRef object, glm::vec3 startScale, glm::vec3 finishScale, float duration);
engine::Routine RotationChanger(TransformRef object, glm::vec3 startRotation, glm::vec3 finishRotation,
                                float duration);
engine::Routine MovetoPoint(TransformRef object, glm::vec3 stopPos, float duration);
engine::Routine MovetoMovingObject(TransformRef object, TransformRef stopPos, float duration);
engine::Routine MovetoPointWithRising(TransformRef object, glm::vec3 jumpPoint, float duration);
engine::Routine MovetoMovingObjectWithRising(TransformRef object, TransformRef stopPos, float duration);
// Arcs in the parent's space, then zeroes the local rotation and unparents,
// keeping the world position. The hand flag is accepted and not used.
engine::Routine MovetoPlayerHandWithRising(TransformRef object, glm::vec3 jumpPoint, float duration, bool isHandEmpty);
// Scales the children one after another, the last child first.
engine::Routine FadeIn(glm::vec3 targetSize, TransformRef object, float fadeInOutDuration);

// The point on the upward arc from s to e at t: s itself at 0 and e itself at 1.
glm::vec3 ArcPoint(const glm::vec3& s, const glm::vec3& e, float t);

}  // namespace game::Helper
