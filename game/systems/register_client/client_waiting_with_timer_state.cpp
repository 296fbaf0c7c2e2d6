/*
 * Times a passenger's wait with a routine that advances its slider frame by frame. Leaving the
 * state early ends that routine at its next check; otherwise it goes on to the angry exit, which
 * takes the passenger out of the hall, shows the anger and switches to ClientGoingOutState. A
 * visit number ties each routine to the entry that started it.
 */
#include "game/systems/register_client/client_waiting_with_timer_state.h"

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"

namespace game {

namespace {
const glm::vec3 kBarRotation{45.0f, 45.0f, 0.0f};
}

void ClientWaitingWithTimerState::EnterState(RegisterClientController& client)
{
    SetBool(ClientAnimation::Walk, false);
    SetAgentOn(false);
    isFinish = false;
    // The flag alone is not enough: if visit 1 ends and visit 2 begins before the old routine
    // resumes, isFinish is false again, but 1 != 2 still stops that routine.
    ++visit_;
    const float patience = client.engine().Get<engine::Random>().Range(kMinPatience, kMaxPatience);
    client.StartRoutine(WaitCounter(client, patience, visit_));
}

void ClientWaitingWithTimerState::ExitState(RegisterClientController& client)
{
    if (engine::Slider* bar = client.waitingSlider.get()) {
        engine::ScaleTo(bar->transform(), 0.0f, kBarOutSeconds);
        bar->SetValue(0.0f);
    }
    isFinish = true;
}

engine::Routine ClientWaitingWithTimerState::WaitCounter(RegisterClientController& client, float duration,
                                                         unsigned visit)
{
    engine::Slider* bar = client.waitingSlider.get();
    if (bar) {
        // The maximum is the duration itself, so elapsed seconds serve directly as the slider's
        // value: with 40 s of patience, 20 marks half the wait.
        bar->SetMaxValue(duration);
        engine::ScaleTo(bar->transform(), 1.0f, kBarInSeconds);
        bar->transform().SetEulerAngles(kBarRotation);
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (VisitOver(visit)) co_return;
        elapsed += engine::DeltaTime();
        if (bar) bar->SetValue(elapsed);
        co_await engine::NextFrame();
    }
    // Called away in the very frame the time ran out: no anger.
    if (VisitOver(visit)) co_return;
    co_await LeaveAngry(client);
}

engine::Routine ClientWaitingWithTimerState::LeaveAngry(RegisterClientController& client)
{
    // Out of the hall first, so nothing calls the passenger during its anger.
    if (WaitAreaManager* hall = WaitAreaManager::Instance.get()) hall->ClientLeftAngry(client);
    SetBool(ClientAnimation::Angry, true);
    engine::Slider* bar = client.waitingSlider.get();
    if (bar) bar->transform().SetLocalScale(glm::vec3(0.0f));
    engine::ParticleEffect* particle = client.angryParticle.get();
    if (particle) particle->Play();
    co_await engine::WaitSeconds(kAngrySeconds);
    if (particle) particle->Stop();
    SetBool(ClientAnimation::Angry, false);
    SetBool(ClientAnimation::Walk, true);
    // The agent has been off since the wait began and must be on again for the walk out.
    SetAgentOn(true);
    // The hurry stays with this passenger for the rest of the run.
    if (agent) agent->speed = kAngrySpeed;
    if (bar) engine::ScaleTo(bar->transform(), 0.0f, kBarOutAngrySeconds);
    client.SwitchState(client.ClientGoingOutState);
}

}  // namespace game
