#include "game/systems/maintenance_worker/worker_maintenance_controller.h"

#include <initializer_list>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"

namespace game {

REGISTER_COMPONENT(WorkerMaintenanceController);

void WorkerMaintenanceController::DeclareFields(engine::FieldTable<WorkerMaintenanceController>& f)
{
    f("agent", &WorkerMaintenanceController::agent);
}

std::string WorkerMaintenanceController::Validate() const
{
    return agent ? std::string() : "a marine worker needs its navigation agent (agent)";
}

void WorkerMaintenanceController::Start()
{
    basePos = transform().position();
    baseRot = transform().eulerAngles();
    _animator.Reset(GetComponentInChildren<engine::Animator>(true));
    for (WorkerMaintenanceBaseState* state : std::initializer_list<WorkerMaintenanceBaseState*>{
             &WorkerStandingState, &WorkerMoveToVehicleState, &WorkerMoveToWaitState, &WaitState})
        state->SetData(agent.get(), _animator.get());
    SwitchState(WorkerStandingState);
}

void WorkerMaintenanceController::Update()
{
    if (currentState) currentState->Update(*this);
}

void WorkerMaintenanceController::SwitchState(WorkerMaintenanceBaseState& state)
{
    currentState = &state;
    stateStartedAt_ = engine::Time().time;
    hasDestination_ = false;
    state.EnterState(*this);
}

float WorkerMaintenanceController::stateSeconds() const
{
    return static_cast<float>(engine::Time().time - stateStartedAt_);
}

bool WorkerMaintenanceController::WalkTo(const glm::vec3& destination)
{
    destination_ = destination;
    hasDestination_ = agent && agent->GoTo(destination);
    return hasDestination_;
}

void WorkerMaintenanceController::StartWorker(engine::Animator*) { isWorking = true; }

// Home at once; a walk under way goes on from there to the same destination.
void WorkerMaintenanceController::StopWorker()
{
    isWorking = false;
    transform().SetPosition(basePos);
    transform().SetEulerAngles(baseRot);
    engine::NavAgent* walker = agent.get();
    if (!walker || !walker->isLive()) return;
    walker->Warp(basePos);
    if (hasDestination_) walker->GoTo(destination_);
}

void WorkerMaintenanceController::MoneyPayment()
{
    if (currentMoney == 0) return;
    if (MaintenanceVehicleManager* manager = MaintenanceVehicleManager::instance.get())
        manager->MoneyPayment(currentMoney, transform());
    currentMoney = 0;
}

}  // namespace game
