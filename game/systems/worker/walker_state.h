#pragma once
// One state of a walking staff member. The member owns one object of each
// state for its whole life and hands each its agent and animator.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_agent.h"
#include "game/systems/agent_settle.h"

namespace game {

namespace WalkerAnimation {
inline const int Walk = engine::Animator::StringToHash("Walk");
}

template <class Host>
class WalkerState {
public:
    virtual ~WalkerState() = default;

    virtual void SetData(engine::NavAgent* navAgent, engine::Animator* animator)
    {
        agent.Reset(navAgent);
        anim.Reset(animator);
    }
    virtual void EnterState(Host& host) = 0;
    virtual void Update(Host& host) = 0;
    virtual void ExitState(Host&) {}
    // The report's name of the state.
    virtual const char* Name() const = 0;

protected:
    void SetWalk(bool on) const
    {
        if (anim) anim->SetBool(WalkerAnimation::Walk, on);
    }
    void SetAgent(bool on) const
    {
        if (agent) agent->SetEnabled(on);
    }
    // Within the stopping distance, on a path that reaches the target.
    bool ArrivedOnCompletePath() const
    {
        return AgentSettle::Arrived(agent.get()) &&
               (!agent || agent->pathStatus() == engine::NavAgent::PathStatus::Complete);
    }

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
};

}  // namespace game
