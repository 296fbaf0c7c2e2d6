/*
 * Runs one hiring spot: standing on it fills the slider and opens the hire panel, and a purchase
 * event with the spot's name key starts the hire. WorkerStart grows the model, then ModelArrived
 * starts the worker and the countdown that fits the hire. remainingTime and timer_ serve both
 * countdowns, the hire time of a temporary worker and the waking time of a permanent desk worker,
 * so only one may run at a time. In the same way slide_ holds either the filling or the draining
 * of the slider.
 */
#include "game/systems/worker/worker_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/managers/audio_manager.h"
#include "game/systems/worker/worker_manager.h"
#include "game/systems/worker/worker_texts.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(WorkerController);

namespace {
const std::string kHit = "Hit";

bool IsPlayer(engine::Collider& body) { return body.object().GetComponent<PlayerController>() != nullptr; }
WorkerManager* Manager() { return WorkerManager::Instance.get(); }
}  // namespace

void WorkerController::DeclareFields(engine::FieldTable<WorkerController>& f)
{
    f("workerAttributes", &WorkerController::workerAttributes);
    f("slider", &WorkerController::slider);
    f("isFree", &WorkerController::isFree);
    f("workerNameText", &WorkerController::workerNameText);
    f("isWorkerWalking", &WorkerController::isWorkerWalking);
    f("parentSleepObjects", &WorkerController::parentSleepObjects);
    f("sleepParticle", &WorkerController::sleepParticle);
    f("scaredParticle", &WorkerController::scaredParticle);
    f("hitParticle", &WorkerController::hitParticle);
    f("hand", &WorkerController::hand);
    f("handAnim", &WorkerController::handAnim);
    f("triggerId", &WorkerController::triggerId);
    f("arrowTarget", &WorkerController::arrowTarget);
    f("cameraTarget", &WorkerController::cameraTarget);
}

std::string WorkerController::Validate() const
{
    if (std::string problem = workerAttributes.Validate(); !problem.empty()) return problem;
    if (!GetComponent<engine::BoxCollider>()) return "a hiring spot needs its own box collider (its hire zone)";
    if (transform().children().empty()) return "a hiring spot needs its floor marker as its first child";
    const engine::Transform* parent = transform().parent();
    // Start looks the worker up the same way, from the parent and with inactive objects included.
    if (!parent || !parent->object().GetComponentInChildren<IWorker>(true))
        return "no worker (IWorker) under the hiring spot's parent";
    return {};
}

std::string WorkerController::SpotName() const
{
    const engine::Transform* parent = transform().parent();
    return parent ? parent->object().name() : object().name();
}

void WorkerController::OnEnabled()
{
    Events::WorkerPurchaseEvent.Add(this, &WorkerController::WorkerPurchase);
    Events::ChangeLanguageEvent.Add(this, &WorkerController::LanguageChanged);
}

void WorkerController::OnDisabled()
{
    Events::WorkerPurchaseEvent.Remove(this, &WorkerController::WorkerPurchase);
    Events::ChangeLanguageEvent.Remove(this, &WorkerController::LanguageChanged);
}

// ---- Start and restore ----

void WorkerController::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    if (const engine::Transform* parent = transform().parent())
        iWorker_.Reset(parent->object().GetComponentInChildren<IWorker>(true));
    if (engine::Transform* model = workerAttributes.workerModel.get()) {
        animator_.Reset(model->object().GetComponentInChildren<engine::Animator>(true));
        // The model is hidden at scale 0 before Restore, which may start growing it again.
        model->SetLocalScale(glm::vec3(0.0f));
    }
    boxCollider_.Reset(GetComponent<engine::BoxCollider>());
    if (!transform().children().empty()) marker_.Reset(transform().children().front());
    if (slider) slider->SetValue(0.0f);
    UpdateWorkerNameText();
    // Lets OnDestroyed save. A spot destroyed before this point has not read its record and would
    // overwrite it with defaults.
    spotStarted_ = true;
    Restore();
    // The whole price counts, so 0.5 hires as well as 0. A spot restored as active is left as it
    // is.
    if (workerAttributes.WholeMoneyPrice() == 0 && !isActive) WorkerPurchase(workerAttributes.workerName, true);
}

void WorkerController::Restore()
{
    ShowSleepObjects(false);
    if (parentSleepObjects && workerAttributes.workerModel && !isWorkerWalking)
        parentSleepObjects->transform().SetPosition(workerAttributes.workerModel->position());
    WorkerManager* manager = Manager();
    const std::optional<WorkerSaveData> record = manager ? manager->LoadWorker(workerAttributes.workerName) : std::nullopt;
    if (!record) return;
    isActive = record->IsWorking;
    isPermanentPurchase = record->IsPermanent;
    // Only a hire that runs keeps a time; a negative one is a full hire.
    remainingTime = isActive ? std::max(0.0f, record->RemainingTime) : 0.0f;
    if (!isActive) return;
    // A restored temporary hire keeps its saved time, while a permanent desk worker gets a full
    // sleepTime in StartSleepCountdown.
    WorkerStart();
    engine().Get<engine::Device>().Log("Worker " + workerAttributes.workerName + " restored to active state.");
}

void WorkerController::UpdateWorkerNameText()
{
    if (workerNameText) workerNameText->SetText(WorkerTexts::Lookup(workerAttributes.workerName));
}

void WorkerController::LanguageChanged(const std::string&) { UpdateWorkerNameText(); }

// ---- The player on the spot ----

void WorkerController::TriggerEnter(engine::Collider& body)
{
    if (!IsPlayer(body)) return;
    if (isSleeping) {
        WakeVolumeEntered(body);
        return;
    }
    if (isActive || isPermanentPurchase) return;
    _isPlayerHere = true;
    // Stops a drain that may still run, as both routines write the slider.
    slide_.Stop();
    slide_ = StartRoutine(CheckPlayer());
}

void WorkerController::TriggerExit(engine::Collider& body)
{
    if (!IsPlayer(body)) return;
    if (WorkerManager* manager = Manager()) manager->CloseWorkerPanel();
    _isPlayerHere = false;
    slide_.Stop();
    slide_ = StartRoutine(DrainSlider());
}

void WorkerController::WakeVolumeEntered(engine::Collider& body)
{
    // isSleeping is cleared as soon as WakeUp begins, and wake_ covers the rest of the sequence,
    // so a second entry cannot start it twice.
    if (!IsPlayer(body) || !isSleeping || wake_) return;
    wake_ = StartRoutine(WakeUp());
}

engine::Routine WorkerController::CheckPlayer()
{
    for (float elapsed = 0.0f; elapsed < kOpenSeconds;) {
        co_await engine::NextFrame();
        // The player left or a purchase came in while waiting, so the panel stays closed.
        if (!_isPlayerHere) co_return;
        elapsed += engine::DeltaTime();
        if (slider) slider->SetValue(std::clamp(elapsed / kOpenSeconds, 0.0f, 1.0f));
    }
    // A free hire already used elsewhere under this name key must be cleared before the panel
    // shows the offer.
    if (WorkerManager::FreeHireTaken(workerAttributes.workerName)) isFree = false;
    if (WorkerManager* manager = Manager()) manager->ShowWorkerPanel(workerAttributes, isFree, SpotName());
}

engine::Routine WorkerController::DrainSlider()
{
    const float from = slider ? slider->value() : 0.0f;
    for (float elapsed = 0.0f; elapsed < kDrainSeconds;) {
        elapsed += engine::DeltaTime();
        // Drains from the value shown at the start: from 0.5, halfway through, it shows 0.25. The
        // clamp makes the last write exactly 0 even when a long frame overshoots.
        if (slider) slider->SetValue(from * (1.0f - std::clamp(elapsed / kDrainSeconds, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
}

// ---- Hiring ----

void WorkerController::WorkerPurchase(const std::string& currentName, bool isPermanent)
{
    // Every enabled spot listens to this event, and the name key picks the one that was bought.
    if (currentName != workerAttributes.workerName) return;
    _isPlayerHere = false;
    slide_.Stop();
    slide_ = StartRoutine(DrainSlider());
    if (isActive && isPermanentPurchase && !isPermanent) {
        // A permanent hire stays permanent.
        Save();
        return;
    }
    // An upgrade to permanent must stop the hire countdown, which would otherwise run out and end
    // the hire. The other branch extends a temporary hire: 30 s left plus 240 s gives 270 s, and
    // the running countdown carries on from there.
    if (isActive && isPermanent) {
        timer_.Stop();
        autoSave_.Stop();
        DestroyCard();
    } else if (isActive) {
        remainingTime += workerAttributes.totalTime;
    }
    isPermanentPurchase = isPermanent;
    WorkerStart();
    // For a new temporary hire the model is usually still growing, so the saved time is 0. A
    // restore turns that into a full totalTime in ModelArrived.
    Save();
}

void WorkerController::WorkerStart()
{
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
    // Set before the model grows, because ModelArrived gives up on an inactive spot and
    // TriggerEnter must ignore the player meanwhile.
    isActive = true;
    engine::Transform* model = workerAttributes.workerModel.get();
    if (!model) {
        ModelArrived();
        return;
    }
    // The callback holds a reference it can test, since the spot may be destroyed before the
    // growth ends.
    engine::ScaleTo(*model, 1.0f, kModelSeconds).OnComplete([self = engine::Ref<WorkerController>(this)] {
        if (self) self->ModelArrived();
    });
}

void WorkerController::ModelArrived()
{
    // A hire that ended while the model grew has nothing to start.
    if (!isActive) return;
    // The hire zone stays off for the length of the hire; WorkerStop turns it on again.
    if (boxCollider_) boxCollider_->SetEnabled(false);
    _isPlayerHere = false;
    ScaleMarker(0.0f);
    // Extensions and upgrades pass through here too, and the flag keeps StartWorker to one call
    // per hire.
    if (!workerStarted_ && iWorker_) {
        workerStarted_ = true;
        iWorker_->StartWorker(animator_.get());
    }
    if (!isPermanentPurchase) {
        // An extended or restored hire already has time left and keeps it.
        if (remainingTime <= 0.0f) remainingTime = workerAttributes.totalTime;
        if (!workerUIControl_) {
            WorkerManager* manager = Manager();
            workerUIControl_.Reset(manager ? manager->GetWorkerUI(SpotName()) : nullptr);
            if (workerUIControl_)
                workerUIControl_->SetValues(remainingTime, workerAttributes.workerIcon, workerAttributes.workerName);
        }
        // A second countdown would take the time off twice each frame, so an extension reuses the
        // running one.
        if (!timer_) timer_ = StartRoutine(HireCountdown());
        if (!autoSave_) autoSave_ = StartRoutine(AutoSaveWorker());
        return;
    }
    // Walking staff get no sleep countdown, and a worker already asleep gets its next one from
    // WakeUp.
    if (!isWorkerWalking && !isSleeping) StartSleepCountdown();
}

engine::Routine WorkerController::HireCountdown()
{
    for (;;) {
        co_await engine::NextFrame();
        remainingTime -= engine::DeltaTime();
        if (WorkerUIControl* c = workerUIControl_.get()) c->UpdateValues(remainingTime);
        if (remainingTime <= 0.0f) break;
    }
    // The card goes before the hire ends, so the next temporary hire asks the manager for a new
    // one.
    DestroyCard();
    WorkerStop();
}

engine::Routine WorkerController::AutoSaveWorker()
{
    for (;;) {
        co_await engine::WaitSeconds(kAutoSaveSeconds);
        Save();
    }
}

void WorkerController::WorkerStop()
{
    if (boxCollider_) boxCollider_->SetEnabled(true);
    remainingTime = 0.0f;
    isActive = false;
    // Lets the next hire call StartWorker again.
    workerStarted_ = false;
    if (iWorker_) iWorker_->StopWorker();
    if (engine::Transform* model = workerAttributes.workerModel.get()) {
        const std::string line = "Worker " + workerAttributes.workerName + " has stopped.";
        // The log line is copied into the callback, which therefore needs neither the spot nor its
        // attributes when the shrinking ends.
        engine::ScaleTo(*model, 0.0f, kModelSeconds).OnComplete([line] {
            if (engine::Engine::HasCurrent()) engine::Engine::Current().Get<engine::Device>().Log(line);
        });
    }
    ScaleMarker(1.0f);
    // An ended hire is written at once, so a kill now cannot bring it back.
    Save();
    autoSave_.Stop();
    // This stops the countdown that called WorkerStop, so it comes after all other work.
    timer_.Stop();
}

void WorkerController::DestroyCard()
{
    if (WorkerUIControl* c = workerUIControl_.get()) engine::Destroy(&c->object());
    // ModelArrived makes a card only while this reference is empty.
    workerUIControl_.Reset();
}

void WorkerController::Save()
{
    if (WorkerManager* manager = Manager())
        manager->SaveWorker(workerAttributes.workerName, isActive, remainingTime, isPermanentPurchase);
}

void WorkerController::OnDestroyed()
{
    if (spotStarted_) Save();
}

// ---- Sleep and wake ----

void WorkerController::StartSleepCountdown()
{
    // Replaces whatever timer runs, since the time it counts is reset on the next line.
    timer_.Stop();
    remainingTime = workerAttributes.sleepTime;
    timer_ = StartRoutine(SleepCountdown());
}

engine::Routine WorkerController::SleepCountdown()
{
    while (remainingTime > 0.0f) {
        co_await engine::NextFrame();
        remainingTime -= engine::DeltaTime();
    }
    FallAsleep();
}

void WorkerController::FallAsleep()
{
    if (isSleeping) return;
    isSleeping = true;
    ShowSleepObjects(true);
    PlayParticle(sleepParticle, true);
    if (iWorker_) iWorker_->SleepWorker();
    // The manager hears only of permanent workers, here and again in WakeUp, so the two calls pair
    // up.
    if (isPermanentPurchase)
        if (WorkerManager* manager = Manager()) manager->WorkerStartedSleeping();
}

// Plays the slap that wakes the worker. The state changes at once and the visible effects follow
// over 1.8 s.
engine::Routine WorkerController::WakeUp()
{
    isSleeping = false;
    if (isPermanentPurchase)
        if (WorkerManager* manager = Manager()) manager->WorkerSlapped();
    if (hand) engine::ScaleTo(*hand, 1.0f, kHandSeconds);
    // The new waking time starts with the slap, not after it: of a sleepTime of 180 s, 178.2 s are
    // left when the sequence ends.
    StartSleepCountdown();
    // Counted from the start, the player's anger comes at 0.15 s, the hit and its sound at 0.3 s,
    // the shake at 0.4 s, the hand's retreat at 0.6 s, the worker's return to work at 0.8 s and
    // the hiding of the sleep objects at 1.8 s.
    co_await engine::WaitSeconds(0.15);
    if (PlayerController* player = PlayerController::Instance.get()) player->AngryAnimation();
    co_await engine::WaitSeconds(0.15);
    SetHit(true);
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Slap();
    co_await engine::WaitSeconds(0.1);
    if (engine::Transform* model = workerAttributes.workerModel.get()) engine::ShakePosition(*model, kShakeSeconds, 1.0f, 10, 90.0f);
    PlayParticle(hitParticle, true);
    PlayParticle(sleepParticle, false);
    co_await engine::WaitSeconds(0.2);
    if (hand) engine::ScaleTo(*hand, 0.0f, kHandSeconds).SetEase(engine::Ease::OutBounce);
    PlayParticle(scaredParticle, true);
    co_await engine::WaitSeconds(0.2);
    SetHit(false);
    // Until this call the worker itself is still asleep, although isSleeping is already false.
    if (iWorker_) iWorker_->WakeUpWorker();
    co_await engine::WaitSeconds(1.0);
    ShowSleepObjects(false);
}

// ---- Looks ----

void WorkerController::ScaleMarker(float scale)
{
    // The floor marker goes to 0 when the worker arrives and back to 1 when the hire ends.
    if (marker_) engine::ScaleTo(*marker_, scale, kMarkerSeconds);
}

void WorkerController::ShowSleepObjects(bool shown)
{
    if (parentSleepObjects) parentSleepObjects->SetActive(shown);
}

void WorkerController::PlayParticle(const engine::Ref<engine::ParticleEffect>& particle, bool play)
{
    // Particles are optional in content, as are the hand, its animator and the sleep objects, so a
    // missing one skips its effect without breaking the sequence.
    if (!particle) return;
    if (play) particle->Play();
    else particle->Stop();
}

void WorkerController::SetHit(bool on)
{
    if (handAnim) handAnim->SetBool(kHit, on);
}

}  // namespace game
