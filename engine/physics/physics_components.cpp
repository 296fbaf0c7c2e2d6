// Content registration of the character mover.
#include "engine/content/component_registry.h"
#include "engine/physics/character_controller.h"

namespace engine {

namespace {

void DeclareCharacterControllerFields(FieldTable<CharacterController>& f)
{
    f("center", &CharacterController::center);
    f("radius", &CharacterController::radius);
    f("height", &CharacterController::height);
    f("stepOffset", &CharacterController::stepOffset);
    f("skinWidth", &CharacterController::skinWidth);
}

}  // namespace

// Hands the field function over by pointer, so the class itself carries no declaration of it;
// Renderer instead lists its fields in a static member and is registered through the plain macro.
REGISTER_COMPONENT_FIELDS(CharacterController, &DeclareCharacterControllerFields);

}  // namespace engine
