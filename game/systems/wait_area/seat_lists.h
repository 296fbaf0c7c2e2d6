#pragma once
// A group of seat points of a seat block; their rotations give the seated facing.
#include <vector>

#include "engine/content/field_codec.h"

namespace game {

struct SeatLists {
    std::vector<engine::Ref<engine::Transform>> seatTransformList;

    static void DeclareFields(engine::FieldTable<SeatLists>& f)
    {
        f("seatTransformList", &SeatLists::seatTransformList);
    }
};

}  // namespace game
