#pragma once
// Tweens of a transform. The target key for KillTweensOf is the Transform*;
// destroying the object ends the tween quietly.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tweens/tween.h"

namespace engine {

class Transform;

Tween MoveTo(Transform& transform, glm::vec3 worldEnd, float duration);
Tween LocalMoveTo(Transform& transform, glm::vec3 localEnd, float duration);
// One axis only; the other axes stay free for other writers.
Tween MoveYTo(Transform& transform, float worldY, float duration);
Tween LocalMoveXTo(Transform& transform, float x, float duration);
Tween LocalMoveYTo(Transform& transform, float y, float duration);
Tween LocalMoveZTo(Transform& transform, float z, float duration);

// Rotations take the shortest way to the end orientation.
Tween RotateTo(Transform& transform, glm::vec3 worldEulerDegrees, float duration);
Tween LocalRotateTo(Transform& transform, glm::vec3 localEulerDegrees, float duration);
Tween RotateQuatTo(Transform& transform, glm::quat worldEnd, float duration);

// Local scale.
Tween ScaleTo(Transform& transform, glm::vec3 end, float duration);
Tween ScaleTo(Transform& transform, float uniformEnd, float duration);

// Travels to worldEnd, fixed now, along the tween's curve while hopping
// numJumps arcs of height jumpPower; lands exactly on worldEnd.
Tween JumpTo(Transform& transform, glm::vec3 worldEnd, float jumpPower, int numJumps, float duration);

// Shakes the world position: vibrato shakes per second, each up to strength
// away and fading out, each turned from the opposite of the last by at most
// randomness degrees. Linear by default; ends back on the start position. The
// same run seed gives the same shake.
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f);

}  // namespace engine
