#pragma once
// Templates of objects that wait for a caller (pooled collectibles, payment
// icons) must not collect themselves when they start: every pooled copy would
// pay or jump into the hand. Their CollectibleController's
// _collectibleCollectType must be Null.
#include <string>

#include "engine/content/content.h"

namespace game {

// A load error naming the template, or empty when it waits for its caller.
std::string CheckWaitsForCaller(const engine::Template& tmpl);

}  // namespace game
