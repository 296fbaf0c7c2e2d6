#pragma once
// One maintenance bay. A vehicle needing oil waits until the player stands
// in the bay's zone for produceDuration seconds (paid in coins) or a marine
// worker oils it (paid into the maintenance pile when the worker is home).
// Oiling starts a batch: the vehicle drives out along the holder's local Z,
// then one to three vehicles come in for an automatic repair each, paying
// into the pile, before a vehicle needing oil comes in again.
//
// Only one oiling runs at a time, and only one drive-out-and-back chain: a
// worker arriving during the player's oiling finds the bay not waiting.
#include <string>
#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/utilities/shared_types.h"

namespace game {

class MaintenanceVehicleManager;
class WorkerMaintenanceController;

class MaintenanceVehicleController : public engine::Component, public ITutorialElement {
public:
    enum class Phase { WaitingForOil, PlayerOiling, WorkerOiling, Departing, Returning, Repairing };

    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kOilStartSeconds = 0.2f;
    static constexpr float kOiledWeight = 25.0f;
    static constexpr float kDamagedWeight = 100.0f;
    static constexpr float kOutZ = 50.0f;
    static constexpr int kMinBatch = 2;
    static constexpr int kMaxBatch = 4;
    static constexpr int kFirstBatch = 2;
    static constexpr int kLookShape = 0;
    static constexpr const char* kFirstTimeKey = "FirstTimeMaintenance";

    std::vector<engine::Template> vehicleModels;
    std::vector<engine::Template> vehicleMaintenanceModels;
    engine::Ref<engine::Transform> shipParent;
    float produceDuration = 3.0f;
    float maintenanceDuration = 5.0f;
    engine::Template money;
    int moneyAmount = 3;
    int shipMovementDuration = 16;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Transform> waitingVehicleShowcase;
    engine::Ref<engine::Transform> counterShowcase;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Object> needOilObject;
    engine::Ref<engine::Object> handAnimObject;
    engine::Ref<engine::Object> hammerObject;
    bool _isPlayerHere = false;
    int vehicleCount = 0;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;
    engine::Ref<engine::SkinnedMeshRenderer> currentModel;

    // A vehicle waits for oil and no oiling has started on it.
    bool IsWaiting() const { return isWaiting && !oiling_; }
    // A marine worker stands at the bay: the bay oils on its own routine,
    // pays the worker and sends it home.
    void WorkerStartedFilling(WorkerMaintenanceController& worker);

    // Each leg of a vehicle change, in whole seconds.
    float LegSeconds() const { return static_cast<float>(shipMovementDuration / 2); }
    // "0:7": whole seconds left, never below zero.
    static std::string CountdownText(float secondsLeft);

    Phase phase() const { return phase_; }
    int oilings() const { return oilings_; }
    int repairs() const { return repairs_; }
    // Game seconds since the bay entered its phase.
    float phaseSeconds() const;

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget.get(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    void TriggerEnter(engine::Collider& body) override;
    void TriggerExit(engine::Collider& body) override;

    static void DeclareFields(engine::FieldTable<MaintenanceVehicleController>& f);
    std::string Validate() const override;
    // Marine workers walk to the bay's own position.
    std::string ValidateReach(const engine::NavMesh& mesh) const override;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    MaintenanceVehicleManager* Manager() const;
    void SetPhase(Phase phase);

    // A random one of `models` under the holder, in place of the current one.
    // Each template is built once and kept, hidden when not in the bay, so a
    // vehicle change costs no building.
    void CreateVehicle(const std::vector<engine::Template>& models, std::vector<engine::Ref<engine::Object>>& built);
    void WaitForOil();
    engine::Routine PlayerOiling();
    engine::Routine WorkerFilling(engine::Ref<WorkerMaintenanceController> worker);
    // The oiling is done: the batch starts with `batch` vehicles.
    void Oiled(int batch);
    int DrawBatch();

    void VehicleMovement();
    void SwapVehicle();
    void VehicleReturning();
    void Returned();
    engine::Routine MaintenanceStarted();

    engine::Routine DrainSlider();
    void ShowScaled(engine::Ref<engine::Object>& shown, bool on);
    void ScaleSlider(float scale);
    void SetLook(float weight);

    bool isWaiting = false;
    // An oiling (the player's or a worker's) is running.
    bool oiling_ = false;
    // The drive-out-and-back chain is running.
    bool moving_ = false;
    Phase phase_ = Phase::WaitingForOil;
    double phaseStartedAt_ = 0.0;
    int oilings_ = 0;
    int repairs_ = 0;
    engine::Ref<engine::Object> currentVehicle_;
    std::vector<engine::Ref<engine::Object>> builtRepairVehicles_;
    std::vector<engine::Ref<engine::Object>> builtOilVehicles_;
    engine::RoutineHandle drain_;
    engine::RoutineHandle workerOiling_;
    int shownSeconds_ = -1;
};

}  // namespace game
