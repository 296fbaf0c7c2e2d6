#pragma once
// One taxi of the row: its two door leaves, turned about their local z axis.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

class TaxiModelController : public engine::Component {
public:
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;

    static void DeclareFields(engine::FieldTable<TaxiModelController>& f)
    {
        f("leftDoor", &TaxiModelController::leftDoor);
        f("rightDoor", &TaxiModelController::rightDoor);
    }
};

}  // namespace game
