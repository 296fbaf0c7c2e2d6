#pragma once
// One state of the hired vehicle cleaner.
#include "game/systems/worker/walker_state.h"

namespace game {

class VehicleCleanerController;

using VehicleCleanerBaseState = WalkerState<VehicleCleanerController>;

}  // namespace game
