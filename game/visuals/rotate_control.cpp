/*
 * Spins an object by adding to angles it keeps itself and writing them out each frame.
 */
#include "game/visuals/rotate_control.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace game {

REGISTER_COMPONENT(RotateControl);

void RotateControl::DeclareFields(engine::FieldTable<RotateControl>& f) { f("rotate", &RotateControl::rotate); }

void RotateControl::Update()
{
    engine::Transform& t = transform();
    // A mismatch means something else has turned the object, so the spin goes on from its present
    // angles.
    if (t.localRotation() != written_) angles_ = t.localEulerAngles();
    angles_ += rotate * engine::DeltaTime();
    t.SetLocalEulerAngles(angles_);
    written_ = t.localRotation();
}

}  // namespace game
