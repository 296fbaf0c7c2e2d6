// The game's notifications that scene action lists may raise by name:
//   {"event": "ShowMechanicEvent", "args": ["Inventory"]}
#include <string>

#include "engine/content/scene_methods.h"
#include "game/utilities/events.h"

namespace game {

namespace {

void RaiseShowMechanic(std::string mechanicName) { Events::ShowMechanicEvent.Raise(mechanicName); }
void RaiseHappen(std::string happening) { Events::HappenEvent.Raise(happening); }
void RaiseTutorial(std::string triggerId) { Events::TutorialEvent.Raise(triggerId); }

const engine::SceneEventRegistrar<std::string> showMechanic("ShowMechanicEvent", &RaiseShowMechanic);
const engine::SceneEventRegistrar<std::string> happen("HappenEvent", &RaiseHappen);
const engine::SceneEventRegistrar<std::string> tutorial("TutorialEvent", &RaiseTutorial);

}  // namespace

}  // namespace game
