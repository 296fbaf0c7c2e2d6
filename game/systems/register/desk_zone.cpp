/*
 * Registers DeskZone, whose whole behaviour sits inline in its header.
 */
#include "game/systems/register/desk_zone.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(DeskZone);

}  // namespace game
