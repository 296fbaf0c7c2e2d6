#pragma once
// A pooled passenger: a small state machine that walks where the stations
// send it and announces its arrivals with Events::ClientArrivedEvent.
#include "engine/animation/particle_effect.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "game/systems/register_client/client_empty_state.h"
#include "game/systems/register_client/client_event_state.h"
#include "game/systems/register_client/client_get_in_taxi_state.h"
#include "game/systems/register_client/client_going_out_state.h"
#include "game/systems/register_client/client_moving_to_target_state.h"
#include "game/systems/register_client/client_sitting_state.h"
#include "game/systems/register_client/client_waiting_state.h"
#include "game/systems/register_client/client_waiting_with_timer_state.h"

namespace game {

class RegisterClientController : public engine::Component {
public:
    ClientBaseState* currentState = nullptr;
    // One object of each state for the passenger's life; stations pass them.
    game::ClientEmptyState EmptyState;
    game::ClientMovingToTargetState ClientMovingToTargetState;
    game::ClientWaitingState WaitingState;
    game::ClientGoingOutState ClientGoingOutState;
    game::ClientSittingState ClientSittingState;
    game::ClientEventState ClientEventState;
    game::ClientWaitingWithTimerState ClientWaitingWithTimerState;
    game::ClientGetInTaxiState ClientGetInTaxiState;

    // Scene data: the bag a passenger may carry, the patience bar, the anger effect.
    engine::Template bagModel;
    engine::Ref<engine::Slider> waitingSlider;
    engine::Ref<engine::ParticleEffect> angryParticle;

    // The point the passenger was last sent to; none for a hall place.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Object> bag;
    bool isBagOn = false;

    void SetTarget(engine::Transform* point, ClientBaseState& state);
    void SetVectorTarget(const glm::vec3& position, ClientBaseState& state);
    // Exits the current state, then enters `state`, even when it is the
    // current one: that restarts it, which is how stations re-send.
    void SwitchState(ClientBaseState& state);
    // Back to the pool: parked, listed as idle, hidden, under the pool object.
    void ResetData();

    void ShowBody(bool visible);
    engine::Transform* body() const;
    engine::NavAgent* navAgent() const { return _agent.get(); }
    engine::Animator* animator() const { return _animator.get(); }
    bool IsIn(const ClientBaseState& state) const { return currentState == &state; }
    // Game time since the last state switch.
    double timeInState() const;

    static void DeclareFields(engine::FieldTable<RegisterClientController>& f);

protected:
    void Wake() override;
    void Start() override;
    void Update() override;

private:
    void CreateBag();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavAgent> _agent;
    double stateSince_ = 0.0;
};

}  // namespace game
