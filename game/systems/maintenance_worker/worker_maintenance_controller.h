#pragma once
// The marine worker: hired walking staff that oils the vehicles waiting in
// the maintenance bays and carries the pay home to the maintenance pile.
// Its hiring spot starts and stops it; a stop puts it home at once, keeping
// its state and its destination, so work it was sent to is still done.
#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_agent.h"
#include "game/systems/maintenance_worker/worker_maintenance_move_to_ship_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_move_to_wait_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_standing_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_wait_state.h"
#include "game/systems/register/i_worker.h"

namespace game {

class MaintenanceVehicleController;

class WorkerMaintenanceController : public engine::Component, public IWorker {
public:
    WorkerMaintenanceBaseState* currentState = nullptr;
    WorkerMaintenanceStandingState WorkerStandingState;
    WorkerMaintenanceMoveToShipState WorkerMoveToVehicleState;
    WorkerMaintenanceMoveToWaitState WorkerMoveToWaitState;
    WorkerMaintenanceWaitState WaitState;
    engine::Ref<MaintenanceVehicleController> targetMarine;
    engine::Ref<engine::NavAgent> agent;
    // The home pose (world position, Euler degrees), taken at start.
    glm::vec3 basePos{0.0f};
    glm::vec3 baseRot{0.0f};
    bool isWorking = false;
    // Pay of oiled vehicles, not yet delivered to the pile.
    int currentMoney = 0;

    void StartWorker(engine::Animator* animator) override;
    void StopWorker() override;
    void SleepWorker() override {}
    void WakeUpWorker() override {}

    void SwitchState(WorkerMaintenanceBaseState& state);
    void AddMoney(int amount) { currentMoney += amount; }
    // Hands the carried pay to the maintenance pile, bills flying from here.
    void MoneyPayment();
    // Plans the walk; false when there is no path.
    bool WalkTo(const glm::vec3& destination);

    const char* StateName() const { return currentState ? currentState->Name() : ""; }
    // Game seconds since the last change of state.
    float stateSeconds() const;

    static void DeclareFields(engine::FieldTable<WorkerMaintenanceController>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    double stateStartedAt_ = 0.0;
};

}  // namespace game
