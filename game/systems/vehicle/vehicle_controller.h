#pragma once
// The passenger vehicle: boards passengers from the waiting hall, drives a
// route out and back while a countdown runs, lets them off to pay into its
// pile and go on, and then waits dirty until its interior is clean.
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/managers/money_manager.h"
#include "game/systems/register_client/client_list.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/utilities/shared_types.h"

namespace game {

class CleanAreaController;
class ObjectPooling;
class TrainDoorController;
class VehicleInsideController;

// Locked: not bought yet, so never started.
enum class VehicleState { Locked, Appearing, Boarding, Departing, Travelling, Unloading, Dirty };

class VehicleController : public engine::Component, public ITutorialElement {
public:
    static constexpr float kGrowFrom = 0.01f;
    static constexpr float kGrowSeconds = 0.75f;
    static constexpr float kShowcaseInSeconds = 0.2f;
    static constexpr float kShowcaseOutSeconds = 0.3f;
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kPollSeconds = 0.2f;
    static constexpr float kDoorSeconds = 0.75f;
    static constexpr float kUnloadSeconds = 0.25f;
    static constexpr float kTurnSeconds = 0.35f;
    // The countdown runs this much past waitingDuration, and its text starts
    // this much above it.
    static constexpr float kCountdownExtra = 0.5f;
    static constexpr float kCountdownTextExtra = 2.0f;

    // Called for this trip, in calling order; unloading follows it.
    ClientList clients;
    // Those of `clients` on board, in arrival order.
    ClientList _waitingClients;
    int vehicleSize = 4;
    float waitingDuration = 10.0f;
    engine::Ref<engine::Transform> vehicleObject;
    std::vector<engine::Ref<engine::Transform>> vehicleTargets;
    std::vector<engine::Ref<engine::Transform>> vehicleReturnTargets;
    // The boarding point.
    engine::Ref<engine::Transform> clientTarget;
    engine::Ref<engine::Object> needCleaningObject;
    engine::Ref<engine::Slider> counterSlider;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Transform> waitingClientsShowcase;
    engine::Ref<engine::Text> countText;
    engine::Ref<MoneyManager> _moneyManager;
    engine::Ref<CleanAreaController> cleanAreaController;
    engine::Ref<TrainDoorController> trainDoorController;
    engine::Ref<VehicleInsideController> vehicleInsideController;
    // Written by the interior trigger.
    bool isPlayerHere = false;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;
    // The passengers' pool: no more seats than it has passengers.
    engine::Ref<ObjectPooling> objectPooling;

    void ClientArrived(RegisterClientController* clientController);
    // The interior is clean: boards again. Only a dirty vehicle listens, so a
    // second all-clean report for one trip changes nothing.
    void VehicleCleaned();

    VehicleState state() const { return state_; }
    int trips() const { return trips_; }
    int passengersCarried() const { return passengersCarried_; }

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget.get(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    static void DeclareFields(engine::FieldTable<VehicleController>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Appeared();
    engine::Routine OpenGates();
    engine::Routine SequenceStarted();
    engine::Routine Countdown();
    engine::Routine LetOff();
    void MoveAlongPath(float segmentDuration, const std::vector<engine::Ref<engine::Transform>>& targetPositions);
    void MoveAlongPathReturn(float segmentDuration,
                             const std::vector<engine::Ref<engine::Transform>>& targetPositions);
    void Board(RegisterClientController& client);
    void ShowCount(size_t boarded);
    void SetObstacle(bool on);
    void OpenDoors(bool open);
    void BecomeDirty();
    MoneyManager* FindMoneyPile() const;
    std::string ValidateSeats() const;

    VehicleState state_ = VehicleState::Locked;
    int trips_ = 0;
    int passengersCarried_ = 0;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::VehicleState> {
    static constexpr std::array names{"Locked",     "Appearing", "Boarding", "Departing",
                                      "Travelling", "Unloading", "Dirty"};
};
}  // namespace engine
