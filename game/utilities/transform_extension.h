/*
 * Offers setters in groups for scale, world position, local position, world rotation and local
 * rotation. Within a group, Reset restores the neutral value, a plain axis setter keeps the other
 * two components, and an Only setter zeroes them.
 */
#pragma once
// One-line transform setters.
#include "engine/core/transform.h"

namespace game::TransformExtension {

void SetActive(engine::Transform& t, bool value);
void SetScale(engine::Transform& t, float x, float y, float z);
// Neutral scale is one on each axis, unlike the zero of the position and rotation resets.
void ResetScale(engine::Transform& t);
void SetLocalScaleX(engine::Transform& t, float v);
void SetLocalScaleY(engine::Transform& t, float v);
void SetLocalScaleZ(engine::Transform& t, float v);

// Goes to the world origin; ResetLocalPos goes to the parent's origin instead.
void ResetGlobalPos(engine::Transform& t);
void SetGlobalPosX(engine::Transform& t, float v);
void SetGlobalPosY(engine::Transform& t, float v);
void SetGlobalPosZ(engine::Transform& t, float v);

void ResetLocalPos(engine::Transform& t);
void SetLocalPosX(engine::Transform& t, float v);
void SetLocalPosY(engine::Transform& t, float v);
void SetLocalPosZ(engine::Transform& t, float v);
// Puts the object on the parent's x axis, dropping any y and z offset.
void SetOnlyLocalPosX(engine::Transform& t, float v);
void SetOnlyLocalPosY(engine::Transform& t, float v);
void SetOnlyLocalPosZ(engine::Transform& t, float v);

void ResetGlobalRot(engine::Transform& t);
void SetGlobalEulerX(engine::Transform& t, float v);
void SetGlobalEulerY(engine::Transform& t, float v);
void SetGlobalEulerZ(engine::Transform& t, float v);
void SetOnlyGlobalEulerX(engine::Transform& t, float v);
void SetOnlyGlobalEulerY(engine::Transform& t, float v);
void SetOnlyGlobalEulerZ(engine::Transform& t, float v);

void ResetLocalRot(engine::Transform& t);
// Angles are in degrees.
void SetLocalEulerX(engine::Transform& t, float v);
void SetLocalEulerY(engine::Transform& t, float v);
void SetLocalEulerZ(engine::Transform& t, float v);
void SetOnlyLocalEulerX(engine::Transform& t, float v);
void SetOnlyLocalEulerY(engine::Transform& t, float v);
void SetOnlyLocalEulerZ(engine::Transform& t, float v);

}  // namespace game::TransformExtension
