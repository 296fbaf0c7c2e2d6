#include "game/money_animation.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(MoneyAnimation);

}  // namespace game
