#include "game/systems/register_client/register_client_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(RegisterClientController);

}  // namespace game
