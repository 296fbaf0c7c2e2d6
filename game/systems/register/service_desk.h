#pragma once
// A service desk: a queue of passengers on slot points, a zone where the
// player serves them one at a time, and a post a hired worker can take
// instead. The register, the x-ray and the taxi stand are desks; each says
// what it needs before a service (CanServe) and what a service does (Serve).
//
// Queue: whoever sends a passenger here calls Join (after checking IsFull);
// an arrival at a slot lists it as waiting; after each service the rest of
// the queue is re-sent to the slots of their new places, so a queued
// passenger's target is always the slot at its index in `clients`.
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/tweens/easing.h"
#include "engine/ui/slider.h"
#include "game/controllers/player_controller.h"
#include "game/managers/money_manager.h"
#include "game/systems/register/i_worker.h"
#include "game/systems/register_client/client_list.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/utilities/shared_types.h"

namespace game {

class ServiceDesk : public engine::Component, public IWorker, public ITutorialElement {
public:
    static constexpr float kSliderSeconds = 0.2f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kPulseEnter = 1.2f;
    static constexpr float kPulseLeave = 0.8f;
    static constexpr float kSeatSnapPeriod = 0.1f;
    // Below this movement blend the player counts as standing still.
    static constexpr float kStillBlend = 0.1f;
    static constexpr float kPullSeconds = 0.3f;
    static constexpr float kMarkerShiftSeconds = 0.75f;
    static constexpr float kMarkerSleepSeconds = 0.2f;
    static constexpr float kGrowSeconds = 0.75f;
    // A worker takes this many times as long as the player.
    static constexpr float kWorkerSlowdown = 2.0f;

    ClientList clients;
    // Those of `clients` that have reached a slot, in order of arrival.
    ClientList waitingClients;
    // The queue slots, front first; their number is the queue's capacity.
    std::vector<engine::Ref<engine::Transform>> clientOrderTransforms;
    float delayBetweenProduces = 0.2f;
    float produceDuration = 1.0f;
    engine::Ref<engine::Slider> slider;
    // The floor marker of the zone.
    engine::Ref<engine::Transform> marker;
    engine::Ref<engine::Transform> sitPos;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    bool _isPlayerHere = false;
    bool isHandleStarted = false;
    bool isWorkerOn = false;
    bool isSleeping = false;
    engine::Ref<engine::Animator> workerAnim;
    engine::Ref<MoneyManager> _moneyManager;

    size_t slotCount() const { return clientOrderTransforms.size(); }
    bool IsQueueFull() const { return clients.size() >= slotCount(); }
    // Appends the passenger to the queue and returns its slot.
    engine::Transform* Join(RegisterClientController& client);
    void ClientArrived(RegisterClientController* client);
    // Passengers served since the desk started.
    int served() const { return served_; }
    bool playerLoopRunning() const { return playerLoop_.running(); }
    bool workerLoopRunning() const { return workerLoop_.running(); }

    // The player's zone (a DeskZone forwards its trigger contacts here).
    void PlayerEntered(engine::Collider& body);
    void PlayerLeft(engine::Collider& body);

    void StartWorker(engine::Animator* animator) override;
    void StopWorker() override;
    void SleepWorker() override;
    void WakeUpWorker() override;

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override;
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    // Fields every desk lists in content; the marker's name is the desk's own.
    template <class Desk>
    static void DeclareDeskFields(engine::FieldTable<Desk>& f, const char* markerName);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // What must hold before a service starts, checked before every fill.
    virtual bool CanServe() = 0;
    // One service; false when nobody could be served after all.
    virtual bool Serve() = 0;
    virtual bool IgnoresPlayerEntry() const { return false; }
    // The x-ray pauses at the top of each cycle, the register after it.
    virtual bool PausesBeforeCycle() const { return false; }
    virtual void OnFillStarting(bool byWorker) { (void)byWorker; }
    virtual void OnArrival() {}
    virtual void OnPlayerLeft() {}
    // The register moves its slider linearly; tweens elsewhere.
    virtual bool ScalesSliderLinearly() const { return false; }
    // The taxi stand serves silently.
    virtual bool SoundsOnServe() const { return true; }

    // Takes the passenger out of both lists; false when it was not queued here.
    bool Dequeue(RegisterClientController& client);
    void PayFor(RegisterClientController& client);
    void MoveQueueUp();
    // Grows the desk in from `from` with an out-bounce, then calls `done`.
    void GrowIn(float from, std::function<void()> done);
    // The money pile beside the desk: the first under the desk's parent.
    MoneyManager* FindMoneyPile() const;
    // Missing slots or money pile jam the road: load errors.
    std::string ValidateDesk() const;
    void CountServed() { ++served_; }
    // The player's presence test, used while it is in the zone.
    PlayerController* player() const { return player_.get(); }

private:
    engine::Routine CheckPlayer();
    engine::Routine CheckPlayerWalking();
    engine::Routine WorkerSet();
    // Fills the slider over `duration`; with a player, stops when it leaves.
    engine::Routine Fill(float duration, bool byPlayer, bool& stopped);
    void PullPlayerToSeat(PlayerController& p) const;
    void PulseMarker(float scale);
    void ScaleMarker(float scale, float seconds, engine::Ease ease);
    void ScaleSlider(float scale, float seconds, bool linear);
    void ResetSlider();
    void SetSliderValue(float value);
    void SetWorkerBool(int id, bool value);
    static PlayerController* PlayerOf(engine::Collider& body);

    engine::Ref<PlayerController> player_;
    engine::RoutineHandle playerLoop_;
    engine::RoutineHandle seatSnap_;
    engine::RoutineHandle workerLoop_;
    int served_ = 0;
};

template <class Desk>
void ServiceDesk::DeclareDeskFields(engine::FieldTable<Desk>& f, const char* markerName)
{
    f("clientOrderTransforms", &ServiceDesk::clientOrderTransforms);
    f("delayBetweenProduces", &ServiceDesk::delayBetweenProduces);
    f("produceDuration", &ServiceDesk::produceDuration);
    f("slider", &ServiceDesk::slider);
    f(markerName, &ServiceDesk::marker);
    f("sitPos", &ServiceDesk::sitPos);
    f("triggerId", &ServiceDesk::triggerId);
    f("arrowTarget", &ServiceDesk::arrowTarget);
    f("cameraTarget", &ServiceDesk::cameraTarget);
}

}  // namespace game
