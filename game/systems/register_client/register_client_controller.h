#pragma once
// A pooled passenger.
#include "engine/core/component.h"

namespace game {

class RegisterClientController : public engine::Component {};

}  // namespace game
