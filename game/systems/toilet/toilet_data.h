#pragma once
// The registry's records of one stall.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class ToiletController;

// A free stall. The stall makes a new one each time it becomes free.
struct ToiletData {
    engine::Ref<ToiletController> toiletController;
    engine::Ref<engine::Transform> frontDoorPos;
    engine::Ref<engine::Transform> closetPos;
};

// A dirty stall. Each stall has exactly one, made when it starts and reused:
// lists find and remove it by its address.
struct DirtyToiletData {
    engine::Ref<ToiletController> toiletController;
    engine::Ref<engine::Transform> frontDoorPos;
    // The hired cleaner on its way or at work here; empty when none (or it is gone).
    engine::Ref<engine::Component> cleaner;
};

}  // namespace game
