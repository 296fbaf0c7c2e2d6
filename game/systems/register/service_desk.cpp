/*
 * Runs the queue and the service cycle that desks share. A passenger is in clients from joining
 * and in waitingClients once its arrival event comes; Dequeue takes it out of both. Two coroutine
 * loops do the serving, CheckPlayer for a player in the zone and WorkerSet for a hired worker, and
 * both fill the slider before calling the derived desk's Serve. They are steered by flags:
 * PlayerLeft and StopWorker change a flag, and the loop ends when it next reads it.
 */
#include "game/systems/register/service_desk.h"

#include <algorithm>

#include "engine/math/vector_math.h"
#include "engine/tweens/transform_tweens.h"
#include "game/managers/audio_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/helper.h"

namespace game {

namespace {
const std::string kSit = "Sit";
const int kWork = engine::Animator::StringToHash("Work");
const int kSleep = engine::Animator::StringToHash("Sleep");
// Closer than this the player already stands on the seat point.
constexpr float kSeatedEpsilon = 1e-3f;
}  // namespace

// Arrivals are heard only while the desk is enabled; OnDisabled must remove the same handler.
void ServiceDesk::OnEnabled() { Events::ClientArrivedEvent.Add(this, &ServiceDesk::ClientArrived); }

void ServiceDesk::OnDisabled() { Events::ClientArrivedEvent.Remove(this, &ServiceDesk::ClientArrived); }

engine::Transform* ServiceDesk::TargetTransform() const
{
    return arrowTarget ? arrowTarget.get() : &transform();
}

// ---- Queue ----

engine::Transform* ServiceDesk::Join(RegisterClientController& client)
{
    AddClient(clients, client);
    // The client is already added, so its slot is size - 1: joining behind three others gives
    // index 3. The caller must make sure a slot is free, as the index is not checked.
    return clientOrderTransforms[clients.size() - 1].get();
}

void ServiceDesk::ClientArrived(RegisterClientController* client)
{
    // The event is not tied to one desk, so passengers of other queues are ignored. The second
    // test keeps a repeated arrival, as after moving up, from entering the list twice.
    if (!Contains(clients, client) || Contains(waitingClients, client)) return;
    AddClient(waitingClients, *client);
    OnArrival();
}

bool ServiceDesk::Dequeue(RegisterClientController& client)
{
    RemoveClient(waitingClients, client);
    // The result tells whether the client was in the queue; one that had not arrived yet is simply
    // absent from waitingClients.
    return RemoveClient(clients, client);
}

void ServiceDesk::MoveQueueUp()
{
    // Place i in the queue belongs to slot i, so this must follow each removal. An entry whose
    // passenger is gone still holds its place.
    for (size_t i = 0; i < clients.size(); ++i)
        if (RegisterClientController* c = clients[i].get())
            c->SetTarget(clientOrderTransforms[i].get(), c->ClientMovingToTargetState);
}

void ServiceDesk::PayFor(RegisterClientController& client)
{
    if (MoneyManager* pile = _moneyManager.get()) StartRoutine(pile->MoneyEarned(client.transform()));
}

// ---- Scene ----

MoneyManager* ServiceDesk::FindMoneyPile() const
{
    // The search starts at the parent, so a pile beside the desk is found as well as one below it.
    const engine::Transform* parent = transform().parent();
    return parent ? parent->object().GetComponentInChildren<MoneyManager>(true) : nullptr;
}

std::string ServiceDesk::ValidateDesk() const
{
    // Needs its own test, because any_of is false for an empty list.
    if (clientOrderTransforms.empty()) return "a desk needs at least one queue slot (clientOrderTransforms)";
    if (std::any_of(clientOrderTransforms.begin(), clientOrderTransforms.end(), [](const auto& s) { return !s; }))
        return "a queue slot of clientOrderTransforms is missing";
    if (!FindMoneyPile()) return "no money pile (MoneyManager) under the desk's parent";
    return {};
}

void ServiceDesk::GrowIn(float from, std::function<void()> done)
{
    transform().SetLocalScale(glm::vec3(from));
    engine::ScaleTo(transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBounce).OnComplete(std::move(done));
}

// ---- The player's zone ----

PlayerController* ServiceDesk::PlayerOf(engine::Collider& body) { return body.object().GetComponent<PlayerController>(); }

void ServiceDesk::PlayerEntered(engine::Collider& body)
{
    PlayerController* p = PlayerOf(body);
    if (!p || isWorkerOn || IgnoresPlayerEntry()) return;
    player_.Reset(p);
    _isPlayerHere = true;
    PulseMarker(kPulseEnter);
    // One loop of each kind: a loop still alive just finds the player back.
    if (!playerLoop_) playerLoop_ = StartRoutine(CheckPlayer());
    if (!seatSnap_) seatSnap_ = StartRoutine(CheckPlayerWalking());
}

void ServiceDesk::PlayerLeft(engine::Collider& body)
{
    PlayerController* p = PlayerOf(body);
    if (!p || isWorkerOn) return;
    // Lowering the flag is what stops the loops: Fill sees it on its next frame,
    // CheckPlayerWalking after its current wait.
    _isPlayerHere = false;
    OnPlayerLeft();
    p->SetAnimation(kSit, false);
    PulseMarker(kPulseLeave);
    ResetSlider();
}

// Repeats the player's service: scale the slider up, fill it over produceDuration, then Serve. The
// delay between cycles comes before or after the work, as PausesBeforeCycle decides.
// isHandleStarted is true during a cycle, and a derived desk may use it to ignore a player
// stepping in.
engine::Routine ServiceDesk::CheckPlayer()
{
    while (_isPlayerHere) {
        isHandleStarted = true;
        if (PausesBeforeCycle()) {
            co_await engine::WaitSeconds(delayBetweenProduces);
            // The player may have left during the pause.
            if (!_isPlayerHere) break;
        }
        // Nobody to serve is no reason to end; the loop tries again after the delay while the
        // player stays.
        if (CanServe()) {
            ScaleSlider(1.0f, kSliderSeconds, false);
            OnFillStarting(false);
            co_await engine::WaitSeconds(kSliderSeconds);
            bool stopped = false;
            // The outcome comes back through stopped, which Fill writes only when the player has
            // left, so it must start as false.
            co_await Fill(produceDuration, true, stopped);
            if (stopped) {
                isHandleStarted = false;
                co_return;
            }
            // Sound and tutorial step only for a service that happened.
            if (Serve()) {
                AudioManager* audio = SoundsOnServe() ? AudioManager::Instance.get() : nullptr;
                if (audio) audio->Client();
                if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
            }
        }
        // Lowered before the pause, so a player stepping in between two cycles is not taken for
        // one in mid-cycle.
        isHandleStarted = false;
        if (!PausesBeforeCycle()) co_await engine::WaitSeconds(delayBetweenProduces);
    }
    isHandleStarted = false;
}

engine::Routine ServiceDesk::Fill(float duration, bool byPlayer, bool& stopped)
{
    for (float elapsed = 0.0f;;) {
        elapsed += engine::DeltaTime();
        // With a duration of 2 seconds, 0.5 elapsed shows 0.25. The clamp keeps the last frame,
        // say 2.01 seconds, at 1.
        SetSliderValue(std::clamp(elapsed / duration, 0.0f, 1.0f));
        // Tested before the duration, so leaving on the very last frame still cancels the service.
        if (byPlayer && !_isPlayerHere) {
            stopped = true;
            co_return;
        }
        if (elapsed >= duration) co_return;
        co_await engine::NextFrame();
    }
}

// Checks at each kSeatSnapPeriod whether the player stands still. A still player sits and is
// pulled to the seat; a moving one has its tweens killed so the pull does not fight the movement.
engine::Routine ServiceDesk::CheckPlayerWalking()
{
    for (;;) {
        co_await engine::WaitSeconds(kSeatSnapPeriod);
        if (!_isPlayerHere) co_return;
        PlayerController* p = player_.get();
        if (!p) continue;
        const float blend = p->GetBlendValue();
        p->SetAnimation(kSit, blend < kStillBlend);
        if (blend > kStillBlend) engine::KillTweensOf(&p->transform());
        else PullPlayerToSeat(*p);
    }
}

// A player already on the seat point is left alone, so standing still
// starts no new tweens. Only the floor position counts: the character
// controller keeps the body its skin's width above the seat's height.
void ServiceDesk::PullPlayerToSeat(PlayerController& p) const
{
    if (!sitPos) return;
    engine::Transform& t = p.transform();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so above 0.999 means within about 5
    // degrees.
    const bool there = glm::length(engine::Flatten(t.position() - sitPos->position())) < kSeatedEpsilon &&
                       std::abs(glm::dot(t.rotation(), sitPos->rotation())) > 1.0f - kSeatedEpsilon;
    if (there) return;
    engine::MoveTo(t, sitPos->position(), kPullSeconds);
    engine::RotateQuatTo(t, sitPos->rotation(), kPullSeconds);
}

// ---- The hired worker ----

void ServiceDesk::StartWorker(engine::Animator* animator)
{
    // A player seated here stands up: the zone goes inert from now on.
    if (_isPlayerHere && player_) player_->SetAnimation(kSit, false);
    // Ends a player service under way without serving. From here isWorkerOn makes PlayerEntered
    // and PlayerLeft return early.
    _isPlayerHere = false;
    isWorkerOn = true;
    ScaleMarker(0.0f, kMarkerShiftSeconds, engine::Ease::OutBounce);
    workerAnim.Reset(animator);
    // One worker loop per desk: a renewed hire keeps the loop that runs.
    if (!workerLoop_) workerLoop_ = StartRoutine(WorkerSet());
}

void ServiceDesk::StopWorker()
{
    // WorkerSet reads the flag at the top of its loop, so a service already begun still finishes.
    // A new hire before that test keeps the same loop going.
    isWorkerOn = false;
    ScaleMarker(1.0f, kMarkerShiftSeconds, engine::Ease::OutBounce);
}

void ServiceDesk::SleepWorker()
{
    isSleeping = true;
    ScaleSlider(0.0f, kSliderSeconds, false);
    SetWorkerBool(kSleep, true);
    ScaleMarker(1.0f, kMarkerSleepSeconds, engine::kDefaultEase);
}

void ServiceDesk::WakeUpWorker()
{
    SetWorkerBool(kSleep, false);
    isSleeping = false;
    ScaleMarker(0.0f, kMarkerSleepSeconds, engine::kDefaultEase);
}

// Serves for as long as the hire lasts. The wait stands at the top so that each continue below
// passes through it; without it a sleeping worker would spin the loop and never yield the frame.
engine::Routine ServiceDesk::WorkerSet()
{
    while (isWorkerOn) {
        co_await engine::WaitSeconds(delayBetweenProduces);
        if (isSleeping) continue;
        if (waitingClients.empty()) {
            SetWorkerBool(kWork, false);
            continue;
        }
        // Passengers are waiting but cannot be served yet, so the work animation stays as it was.
        if (!CanServe()) continue;
        SetWorkerBool(kWork, true);
        ScaleSlider(1.0f, kSliderSeconds, ScalesSliderLinearly());
        OnFillStarting(true);
        co_await engine::WaitSeconds(kSliderSeconds);
        bool stopped = false;
        // A worker takes kWorkerSlowdown times the player's duration, and the player's absence
        // does not stop the fill.
        co_await Fill(produceDuration * kWorkerSlowdown, false, stopped);
        Serve();
    }
}

// ---- Marker and slider ----

void ServiceDesk::PulseMarker(float scale)
{
    if (!marker) return;
    // A pulse cut short would leave its mid scale as the next one's start.
    engine::KillTweensOf(marker.get());
    marker->SetLocalScale(glm::vec3(1.0f));
    // Two yoyo loops go from 1 to scale and back, so the marker ends at its normal size.
    engine::ScaleTo(*marker, scale, kPulseSeconds).SetEase(engine::Ease::InOutSine).SetLoops(2, engine::LoopType::Yoyo);
}

void ServiceDesk::ScaleMarker(float scale, float seconds, engine::Ease ease)
{
    if (marker) engine::ScaleTo(*marker, scale, seconds).SetEase(ease);
}

void ServiceDesk::ScaleSlider(float scale, float seconds, bool linear)
{
    if (!slider) return;
    engine::Transform& t = slider->transform();
    // The linear way runs as a coroutine from the current scale, the other as a tween with its
    // default ease.
    if (linear) StartRoutine(Helper::ScaleChanger(&t, t.localScale(), glm::vec3(scale), seconds));
    else engine::ScaleTo(t, scale, seconds);
}

// Shrinks the bar first and sets its value to 0 afterwards, so the fill does not drop while the
// bar is still visible.
void ServiceDesk::ResetSlider()
{
    if (!slider) return;
    engine::Transform& t = slider->transform();
    if (ScalesSliderLinearly()) {
        // Desk, bar and time are parameters, not captures: a coroutine keeps its parameters in its
        // frame, while captures would die with the temporary lambda at the end of this statement.
        StartRoutine([](ServiceDesk& desk, engine::Transform& bar, float seconds) -> engine::Routine {
            engine::Routine shrink = Helper::ScaleChanger(&bar, bar.localScale(), glm::vec3(0.0f), seconds);
            co_await std::move(shrink);
            desk.SetSliderValue(0.0f);
        }(*this, t, kSliderSeconds));
        return;
    }
    // The callback holds its own reference and tests it, since the slider may be gone when the
    // tween completes.
    engine::ScaleTo(t, 0.0f, kSliderSeconds).OnComplete([bar = slider] {
        if (bar) bar->SetValue(0.0f);
    });
}

void ServiceDesk::SetSliderValue(float value)
{
    if (slider) slider->SetValue(value);
}

void ServiceDesk::SetWorkerBool(int id, bool value)
{
    if (workerAnim) workerAnim->SetBool(id, value);
}

}  // namespace game
