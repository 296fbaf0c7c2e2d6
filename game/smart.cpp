/*
 * Registers the marker under its type name with the component registry.
 */
#include "game/smart.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(smart);

}  // namespace game
