/*
 * Runs a pooled passenger through its states and hands the frame's work to the current one. Start
 * gives the states the agent and animator and enters EmptyState; after that SetTarget and
 * SetVectorTarget set where to go and pass the new state to SwitchState, which changes
 * currentState and its start time together. ResetData parks the passenger for reuse but leaves
 * currentState as it is.
 */
#include "game/systems/register_client/register_client_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/math/random.h"
#include "game/systems/object_pooling.h"

namespace game {

REGISTER_COMPONENT(RegisterClientController);

void RegisterClientController::DeclareFields(engine::FieldTable<RegisterClientController>& f)
{
    f("bagModel", &RegisterClientController::bagModel);
    f("waitingSlider", &RegisterClientController::waitingSlider);
    f("angryParticle", &RegisterClientController::angryParticle);
}

void RegisterClientController::Wake()
{
    _animator.Reset(GetComponentInChildren<engine::Animator>(true));
    _agent.Reset(GetComponent<engine::NavAgent>());
}

void RegisterClientController::Start()
{
    // The states get the agent and animator before the first switch, since EnterState runs inside
    // SwitchState.
    for (ClientBaseState* state :
         std::initializer_list<ClientBaseState*>{&EmptyState, &ClientMovingToTargetState, &WaitingState,
                                                 &ClientGoingOutState, &ClientSittingState, &ClientEventState,
                                                 &ClientWaitingWithTimerState, &ClientGetInTaxiState})
        state->SetData(_agent.get(), _animator.get());
    SwitchState(EmptyState);
    CreateBag();
}

void RegisterClientController::CreateBag()
{
    engine::Transform* holder = body();
    if (!bagModel.valid() || !holder) return;
    // Drawn once, in Start, and only a 1 gives a bag; ResetData keeps the outcome and just shows
    // the bag again.
    if (engine().Get<engine::Random>().Range(0, 2) != 1) return;
    bag.Reset(engine().Get<engine::Content>().Instantiate(bagModel, holder));
    isBagOn = bag.get() != nullptr;
}

void RegisterClientController::Update()
{
    if (currentState) currentState->Update(*this);
}

void RegisterClientController::SetTarget(engine::Transform* point, ClientBaseState& state)
{
    // Set before the switch, so the EnterState that SwitchState runs already finds the new point.
    target.Reset(point);
    SwitchState(state);
}

void RegisterClientController::SetVectorTarget(const glm::vec3& position, ClientBaseState& state)
{
    target.Reset();
    if (_agent) {
        _agent->SetEnabled(true);
        _agent->GoTo(position);
    }
    SwitchState(state);
}

void RegisterClientController::SwitchState(ClientBaseState& state)
{
    if (currentState) currentState->ExitState(*this);
    // Current before Enter: an Enter that switches again must win.
    currentState = &state;
    // Stamped before EnterState, so timeInState counts from zero there, also when a state is
    // re-entered.
    stateSince_ = engine().time().time;
    state.EnterState(*this);
}

void RegisterClientController::ResetData()
{
    ObjectPooling* pool = ObjectPooling::instance.get();
    if (pool) {
        transform().SetPosition(pool->GetWaitPosition());
        auto& idle = pool->clientList;
        // A second reset must not list the passenger twice, or one passenger would stand for two
        // idle ones.
        if (std::find(idle.begin(), idle.end(), this) == idle.end()) idle.emplace_back(this);
    }
    target.Reset();
    ShowBody(false);
    if (pool) transform().SetParent(&pool->transform());
    transform().SetLocalScale(glm::vec3(1.0f));
    if (bag) bag->SetActive(true);
}

engine::Transform* RegisterClientController::body() const
{
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void RegisterClientController::ShowBody(bool visible)
{
    if (engine::Transform* b = body()) b->object().SetActive(visible);
}

double RegisterClientController::timeInState() const { return engine().time().time - stateSince_; }

}  // namespace game
