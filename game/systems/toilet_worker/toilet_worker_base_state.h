#pragma once
// One state of the toilet attendant. The attendant owns one object of each
// state for its whole life.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_agent.h"
#include "game/systems/agent_settle.h"

namespace game {

class ToiletWorkerController;

class ToiletWorkerBaseState {
public:
    static constexpr float kSettleSeconds = AgentSettle::kSeconds;

    virtual ~ToiletWorkerBaseState() = default;

    virtual void SetData(engine::NavAgent* navAgent, engine::Animator* animator)
    {
        agent.Reset(navAgent);
        anim.Reset(animator);
    }
    virtual void EnterState(ToiletWorkerController& host) = 0;
    virtual void Update(ToiletWorkerController& host) = 0;
    virtual void ExitState(ToiletWorkerController& host) = 0;

protected:
    void SetBool(int id, bool value) const
    {
        if (anim) anim->SetBool(id, value);
    }
    // An agent with no destination counts as arrived: it stands where it should.
    bool Arrived() const;
    // `flag` turns true 0.2 s from now, so a fresh destination has time to settle.
    void StartSettle(ToiletWorkerController& host, bool& flag);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;

private:
    AgentSettle settle_;
};

namespace ToiletWorkerAnimation {
inline const int Walk = engine::Animator::StringToHash("Walk");
inline const int Carrying = engine::Animator::StringToHash("Carrying");
}  // namespace ToiletWorkerAnimation

}  // namespace game
