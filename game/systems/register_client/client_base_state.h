#pragma once
// One state of a passenger. The passenger owns one object of each state for
// its whole life; stations hand these objects to SetTarget and SwitchState.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_agent.h"

namespace game {

class RegisterClientController;

class ClientBaseState {
public:
    virtual ~ClientBaseState() = default;

    void SetData(engine::NavAgent* navAgent, engine::Animator* animator)
    {
        agent.Reset(navAgent);
        anim.Reset(animator);
    }
    virtual void EnterState(RegisterClientController& client) = 0;
    virtual void Update(RegisterClientController& client) = 0;
    virtual void ExitState(RegisterClientController& client) = 0;
    // The class name, as the run report lists passengers by state.
    virtual const char* Name() const = 0;

protected:
    void SetAgentOn(bool on) const
    {
        if (agent) agent->SetEnabled(on);
    }
    void SetAnimatorOn(bool on) const
    {
        if (anim) anim->SetEnabled(on);
    }
    void SetBool(int id, bool value) const
    {
        if (anim) anim->SetBool(id, value);
    }

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
};

// Animator parameter ids, hashed once.
namespace ClientAnimation {
inline const int Walk = engine::Animator::StringToHash("Walk");
inline const int Sit = engine::Animator::StringToHash("Sit");
inline const int Angry = engine::Animator::StringToHash("Angry");
}  // namespace ClientAnimation

}  // namespace game
