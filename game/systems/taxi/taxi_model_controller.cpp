/*
 * Registers the taxi's component type; its fields are in the header.
 */
#include "game/systems/taxi/taxi_model_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(TaxiModelController);

}  // namespace game
