/*
 * Writes the target world angles again on each update, which undoes any turn a parent has made
 * since the last one.
 */
#include "game/visuals/rotation_lock.h"

#include "engine/content/component_registry.h"
#include "engine/core/transform.h"

namespace game {

REGISTER_COMPONENT(RotationLock);

void RotationLock::DeclareFields(engine::FieldTable<RotationLock>& f)
{
    f("targetRotation", &RotationLock::targetRotation);
}

void RotationLock::Update() { transform().SetEulerAngles(targetRotation); }

}  // namespace game
