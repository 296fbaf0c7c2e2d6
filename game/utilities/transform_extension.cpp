/*
 * Sets a transform's scale, position or Euler angles, whole or by axis. The plain axis setters
 * read the current vector, replace one component through WithAxis and write all three back. The
 * Only setters take their vector from OnlyAxis and ignore what was there. Axes 0, 1 and 2 are x, y
 * and z.
 */
#include "game/utilities/transform_extension.h"

#include "engine/core/object.h"

namespace game::TransformExtension {

namespace {

// Replaces one component of a vector, or all three with the others zeroed.
glm::vec3 WithAxis(glm::vec3 v, int axis, float value)
{
    // `v` is the function's own copy, so the caller's vector stays as it was; `axis` must be 0, 1
    // or 2.
    v[axis] = value;
    return v;
}

// Axis 1 with value 5 gives (0, 5, 0).
glm::vec3 OnlyAxis(int axis, float value) { return WithAxis(glm::vec3(0.0f), axis, value); }

}  // namespace

// Acts on the object that owns the transform; position, rotation and scale are not written.
void SetActive(engine::Transform& t, bool value) { t.object().SetActive(value); }
void SetScale(engine::Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
void ResetScale(engine::Transform& t) { t.SetLocalScale(glm::vec3(1.0f)); }
// A scale of (1, 2, 3) set to 5 here becomes (5, 2, 3).
void SetLocalScaleX(engine::Transform& t, float v) { t.SetLocalScale(WithAxis(t.localScale(), 0, v)); }
void SetLocalScaleY(engine::Transform& t, float v) { t.SetLocalScale(WithAxis(t.localScale(), 1, v)); }
void SetLocalScaleZ(engine::Transform& t, float v) { t.SetLocalScale(WithAxis(t.localScale(), 2, v)); }

void ResetGlobalPos(engine::Transform& t) { t.SetPosition(glm::vec3(0.0f)); }
// Reads and writes the world position, so the axis is the world's, not the parent's. Mixing
// position() with SetLocalPosition would misplace any object under a moved parent.
void SetGlobalPosX(engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 0, v)); }
void SetGlobalPosY(engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 1, v)); }
void SetGlobalPosZ(engine::Transform& t, float v) { t.SetPosition(WithAxis(t.position(), 2, v)); }

void ResetLocalPos(engine::Transform& t) { t.SetLocalPosition(glm::vec3(0.0f)); }
void SetLocalPosX(engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 0, v)); }
void SetLocalPosY(engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 1, v)); }
void SetLocalPosZ(engine::Transform& t, float v) { t.SetLocalPosition(WithAxis(t.localPosition(), 2, v)); }
// A local position of (4, 5, 6) set to 1 here becomes (1, 0, 0), where SetLocalPosX would give (1,
// 5, 6).
void SetOnlyLocalPosX(engine::Transform& t, float v) { t.SetLocalPosition(OnlyAxis(0, v)); }
void SetOnlyLocalPosY(engine::Transform& t, float v) { t.SetLocalPosition(OnlyAxis(1, v)); }
void SetOnlyLocalPosZ(engine::Transform& t, float v) { t.SetLocalPosition(OnlyAxis(2, v)); }

void ResetGlobalRot(engine::Transform& t) { t.SetEulerAngles(glm::vec3(0.0f)); }
void SetGlobalEulerX(engine::Transform& t, float v) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 0, v)); }
void SetGlobalEulerY(engine::Transform& t, float v) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 1, v)); }
void SetGlobalEulerZ(engine::Transform& t, float v) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 2, v)); }
void SetOnlyGlobalEulerX(engine::Transform& t, float v) { t.SetEulerAngles(OnlyAxis(0, v)); }
void SetOnlyGlobalEulerY(engine::Transform& t, float v) { t.SetEulerAngles(OnlyAxis(1, v)); }
void SetOnlyGlobalEulerZ(engine::Transform& t, float v) { t.SetEulerAngles(OnlyAxis(2, v)); }

void ResetLocalRot(engine::Transform& t) { t.SetLocalEulerAngles(glm::vec3(0.0f)); }
// The other two angles are those read back from the rotation, which can be a different triple from
// the one last written. Code that turns an object step by step should keep its own angles, as
// RotateControl does.
void SetLocalEulerX(engine::Transform& t, float v) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 0, v)); }
void SetLocalEulerY(engine::Transform& t, float v) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 1, v)); }
void SetLocalEulerZ(engine::Transform& t, float v) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 2, v)); }
// Needs no read back, so the result depends on `v` alone.
void SetOnlyLocalEulerX(engine::Transform& t, float v) { t.SetLocalEulerAngles(OnlyAxis(0, v)); }
void SetOnlyLocalEulerY(engine::Transform& t, float v) { t.SetLocalEulerAngles(OnlyAxis(1, v)); }
void SetOnlyLocalEulerZ(engine::Transform& t, float v) { t.SetLocalEulerAngles(OnlyAxis(2, v)); }

}  // namespace game::TransformExtension
