#pragma once
// A pooled money bill.
#include "engine/core/component.h"

namespace game {

class MoneyAnimation : public engine::Component {};

}  // namespace game
