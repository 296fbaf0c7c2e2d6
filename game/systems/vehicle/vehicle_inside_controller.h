#pragma once
// The trigger volume over the vehicle's interior: tells the vehicle whether
// the player is inside, and lifts the roof off while it is.
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/core/component.h"

namespace game {

class VehicleController;

class VehicleInsideController : public engine::Component {
public:
    engine::Ref<VehicleController> vehicleController;
    engine::Ref<engine::Transform> vehicleUpperModel;
    // Keeps the player out of the vehicle while enabled.
    engine::Ref<engine::Collider> obstacleCollider;

    void SetCollider(bool isOn);

    void TriggerEnter(engine::Collider& body) override;
    void TriggerExit(engine::Collider& body) override;

    static void DeclareFields(engine::FieldTable<VehicleInsideController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;

private:
    void SetPlayerInside(engine::Collider& body, bool inside);
};

}  // namespace game
