/*
 * Binds the two passenger positions to their content names and registers the component with order
 * -100.
 */
#include "game/managers/data_manager.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT_ORDERED(DataManager, -100);

void DataManager::DeclareFields(engine::FieldTable<DataManager>& f)
{
    f("clientPos", &DataManager::clientPos);
    f("clientOutPos", &DataManager::clientOutPos);
}

}  // namespace game
