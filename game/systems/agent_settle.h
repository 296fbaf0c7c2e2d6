#pragma once
// A walker's arrival: after each new destination the agent's remaining
// distance needs a moment to settle before it means anything.
#include "engine/core/component.h"
#include "engine/navigation/nav_agent.h"
#include "engine/routines/routine.h"

namespace game {

class AgentSettle {
public:
    static constexpr float kSeconds = 0.2f;

    // Restarts the settle on `host`: `flag` turns false now and true once it
    // has passed; a settle left over from an earlier walk is dropped.
    void Start(engine::Component& host, bool& flag);

    // Within the stopping distance, give or take float error. An agent with
    // no destination counts as arrived: it stands where it should.
    static bool Arrived(const engine::NavAgent* agent);

private:
    engine::RoutineHandle routine_;
};

}  // namespace game
