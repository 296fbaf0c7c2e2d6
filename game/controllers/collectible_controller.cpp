#include "game/controllers/collectible_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(CollectibleController);

void CollectibleController::DeclareFields(engine::FieldTable<CollectibleController>& f)
{
    f("_collectibleType", &CollectibleController::_collectibleType);
}

}  // namespace game
