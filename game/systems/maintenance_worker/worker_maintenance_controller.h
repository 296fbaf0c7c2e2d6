#pragma once
// The marine worker: hired walking staff that oils the vehicles waiting in
// the maintenance bays and carries the pay home to the maintenance pile.
#include "game/systems/maintenance_worker/worker_maintenance_move_to_ship_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_move_to_wait_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_standing_state.h"
#include "game/systems/maintenance_worker/worker_maintenance_wait_state.h"
#include "game/systems/worker/walking_staff.h"

namespace game {

class MaintenanceVehicleController;

class WorkerMaintenanceController : public WalkingStaff {
public:
    WorkerMaintenanceBaseState* currentState = nullptr;
    WorkerMaintenanceStandingState WorkerStandingState;
    WorkerMaintenanceMoveToShipState WorkerMoveToVehicleState;
    WorkerMaintenanceMoveToWaitState WorkerMoveToWaitState;
    WorkerMaintenanceWaitState WaitState;
    engine::Ref<MaintenanceVehicleController> targetMarine;
    // Pay of oiled vehicles, not yet delivered to the pile.
    int currentMoney = 0;

    void SwitchState(WorkerMaintenanceBaseState& state);
    void AddMoney(int amount) { currentMoney += amount; }
    // The first waiting bay the worker can walk to, or null.
    MaintenanceVehicleController* FirstReachableBay() const;
    // Hands the carried pay to the maintenance pile, bills flying from here.
    void MoneyPayment();

    std::string StaffStateName() const override { return currentState ? currentState->Name() : ""; }
    // Game seconds since the last change of state.
    float stateSeconds() const;

    static void DeclareFields(engine::FieldTable<WorkerMaintenanceController>& f) { DeclareWalkerFields(f); }

protected:
    void Start() override;
    void Update() override;

private:
    double stateStartedAt_ = 0.0;
};

}  // namespace game
