#pragma once
// A marker component with no behaviour of its own.
#include "engine/core/component.h"

namespace game {

class smart : public engine::Component {};

}  // namespace game
