#pragma once
// One state of the marine worker. The worker owns one object of each state
// for its whole life.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_agent.h"

namespace game {

class WorkerMaintenanceController;

class WorkerMaintenanceBaseState {
public:
    static inline const int Walk = engine::Animator::StringToHash("Walk");

    virtual ~WorkerMaintenanceBaseState() = default;

    virtual void SetData(engine::NavAgent* navAgent, engine::Animator* animator)
    {
        agent.Reset(navAgent);
        anim.Reset(animator);
    }
    virtual void EnterState(WorkerMaintenanceController& host) = 0;
    virtual void Update(WorkerMaintenanceController& host) = 0;
    // Stable, for the report: "standing", "toVehicle", "working", "toHome".
    virtual const char* Name() const = 0;

protected:
    void SetWalking(bool walking) const
    {
        if (anim) anim->SetBool(Walk, walking);
    }
    void SetAgentOn(bool on) const
    {
        if (agent) agent->SetEnabled(on);
    }
    // Within the stopping distance on a complete path.
    bool Arrived() const;

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
};

}  // namespace game
