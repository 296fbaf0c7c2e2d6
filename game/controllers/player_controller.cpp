#include "game/controllers/player_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(PlayerController);

}  // namespace game
