#pragma once
// The row of parked taxis at the stand. A departure opens and closes a door
// of the front taxi, drives it out while the rest move up, and brings it back
// in at the rear.
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/routines/routine.h"
#include "game/systems/taxi/taxi_model_controller.h"

namespace game {

class TaxiMovementController : public engine::Component {
public:
    static constexpr float kDoorAngle = 75.0f;
    static constexpr float kDoorSeconds = 0.2f;
    static constexpr float kDoorWaitSeconds = 0.4f;
    static constexpr float kDriveSeconds = 1.0f;
    static constexpr float kParkSeconds = 0.3f;

    // Parking places, front first; a returning taxi parks in the last one.
    std::vector<engine::Ref<engine::Transform>> taxiPositions;
    // The parked taxis, front first.
    std::vector<engine::Ref<TaxiModelController>> taxis;
    engine::Ref<engine::Transform> taxiOutPos;
    engine::Ref<engine::Transform> taxiStartPos;
    // The left door opens when set, the right one otherwise.
    bool isLeft = false;

    // One departure; whoever starts it runs it (the taxi stand).
    engine::Routine TaxiMovement();
    // Departures that found a taxi to send.
    int departures() const { return departures_; }

    static void DeclareFields(engine::FieldTable<TaxiMovementController>& f);
    std::string Validate() const override;

private:
    static engine::Routine Depart(TaxiMovementController* row);
    void MoveUp() const;

    int departures_ = 0;
};

}  // namespace game
