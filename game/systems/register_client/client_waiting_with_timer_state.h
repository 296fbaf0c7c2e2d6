#pragma once
// Standing in the waiting hall under a patience bar. When patience runs out
// the passenger leaves the hall, is angry for a while and walks out.
#include "engine/routines/routine.h"
#include "game/systems/register_client/client_base_state.h"

namespace game {

class ClientWaitingWithTimerState : public ClientBaseState {
public:
    static constexpr float kMinPatience = 35.0f;
    static constexpr float kMaxPatience = 45.0f;
    static constexpr float kAngrySeconds = 3.0f;
    static constexpr float kAngrySpeed = 5.0f;
    static constexpr float kBarInSeconds = 0.3f;
    static constexpr float kBarOutSeconds = 0.3f;
    static constexpr float kBarOutAngrySeconds = 0.2f;

    bool isFinish = false;

    void EnterState(RegisterClientController& client) override;
    void Update(RegisterClientController&) override {}
    // Called away (seat, vehicle) or timed out: the bar goes and this
    // visit's patience routine ends.
    void ExitState(RegisterClientController& client) override;
    const char* Name() const override { return "ClientWaitingWithTimerState"; }

private:
    engine::Routine WaitCounter(RegisterClientController& client, float duration, unsigned visit);
    engine::Routine LeaveAngry(RegisterClientController& client);
    bool VisitOver(unsigned visit) const { return isFinish || visit != visit_; }

    // Each visit carries its own number, so a timer never acts after its visit.
    unsigned visit_ = 0;
};

}  // namespace game
