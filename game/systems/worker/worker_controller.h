#pragma once
// A staff hiring spot. Standing on it for a second opens the hire panel; a
// hire shows the worker's model and starts the first IWorker found under the
// spot's parent (a desk, or a walking worker). A temporary hire counts down
// on a card and ends on its own; a permanent desk worker falls asleep after
// sleepTime and is woken by the player stepping onto the spot (an always-on
// wake volume reaches it while the hire zone is off). Walking staff never
// sleep. The hire is kept in workerData.json through the WorkerManager: at
// every purchase, every 10 s of a temporary hire, when it runs out and when
// the spot goes.
//
// Each spot keeps one countdown (the hire's or the sleep's) and starts its
// worker once per hire: an extension only lengthens the hire.
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/systems/register/i_worker.h"
#include "game/systems/worker/worker_attributes.h"
#include "game/systems/worker/worker_ui_control.h"
#include "game/utilities/shared_types.h"

namespace game {

class WorkerController : public engine::Component, public ITutorialElement {
public:
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kDrainSeconds = 0.2f;
    static constexpr float kModelSeconds = 0.5f;
    static constexpr float kMarkerSeconds = 0.2f;
    static constexpr float kHandSeconds = 0.3f;
    static constexpr float kAutoSaveSeconds = 10.0f;
    static constexpr float kShakeSeconds = 0.2f;

    WorkerAttributes workerAttributes;
    // Stand-to-open progress, 0 to 1.
    engine::Ref<engine::Slider> slider;
    // The first hire of this worker is offered for free (once, in any scene).
    bool isFree = false;
    engine::Ref<engine::Text> workerNameText;
    // A walking worker: never sleeps.
    bool isWorkerWalking = false;
    engine::Ref<engine::Object> parentSleepObjects;
    engine::Ref<engine::ParticleEffect> sleepParticle;
    engine::Ref<engine::ParticleEffect> scaredParticle;
    engine::Ref<engine::ParticleEffect> hitParticle;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Animator> handAnim;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    bool isActive = false;
    bool isSleeping = false;
    bool isPermanentPurchase = false;
    // Hire time left, or for a permanent desk worker the time until it sleeps.
    float remainingTime = 0.0f;
    bool _isPlayerHere = false;

    void WorkerPurchase(const std::string& currentName, bool isPermanent);
    void UpdateWorkerNameText();

    // The player stepped into the always-on wake volume.
    void WakeVolumeEntered(engine::Collider& body);

    IWorker* worker() const { return iWorker_.get(); }
    WorkerUIControl* card() const { return workerUIControl_.get(); }
    bool workerStarted() const { return workerStarted_; }
    bool waking() const { return wake_.running(); }
    // The spot's parent object's name: the panel's button row and the card take it.
    std::string SpotName() const;

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget ? arrowTarget.get() : &transform(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    void TriggerEnter(engine::Collider& body) override;
    void TriggerExit(engine::Collider& body) override;

    static void DeclareFields(engine::FieldTable<WorkerController>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void Restore();
    void WorkerStart();
    void ModelArrived();
    void WorkerStop();
    void FallAsleep();
    void StartSleepCountdown();
    void DestroyCard();
    void Save();
    void ScaleMarker(float scale);
    void ShowSleepObjects(bool shown);
    void PlayParticle(const engine::Ref<engine::ParticleEffect>& particle, bool play);
    void SetHit(bool on);
    void LanguageChanged(const std::string& language);

    engine::Routine CheckPlayer();
    engine::Routine DrainSlider();
    engine::Routine HireCountdown();
    engine::Routine SleepCountdown();
    engine::Routine AutoSaveWorker();
    engine::Routine WakeUp();

    engine::Ref<IWorker> iWorker_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<WorkerUIControl> workerUIControl_;
    engine::Ref<engine::Collider> boxCollider_;
    engine::Ref<engine::Transform> marker_;
    // The hire's or the sleep's countdown: never both.
    engine::RoutineHandle timer_;
    engine::RoutineHandle autoSave_;
    engine::RoutineHandle wake_;
    engine::RoutineHandle slide_;
    bool workerStarted_ = false;
    bool spotStarted_ = false;
};

}  // namespace game
