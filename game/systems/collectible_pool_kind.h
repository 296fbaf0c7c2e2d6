#pragma once
// The collectible kind a pool's template makes, read from the template file,
// so a pool's kind is known even while every item of it is out.
#include "game/systems/object_pooling.h"

namespace game {

CollectibleType PoolKind(const CollectiblePool& pool);

}  // namespace game
