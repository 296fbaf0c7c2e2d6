#pragma once
// The player character.
#include "engine/core/component.h"

namespace game {

class PlayerController : public engine::Component {};

}  // namespace game
