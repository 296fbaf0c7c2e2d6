#include "game/managers/money_manager.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(MoneyManager);

engine::Routine MoneyManager::MoneyEarned(engine::Transform&) { co_return; }

}  // namespace game
