#pragma once
// One toilet stall. A passenger who reserved it is let in at the door, pays,
// sits through three use cycles and leaves; every stall counts its uses and
// turns dirty when they are spent. A dirty stall takes nobody until the
// player cleans it in its zone (paid in coins) or a hired cleaner runs
// WorkerCleaning on itself. The very first use in a fresh game dirties its
// stall at once.
#include <string>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/small_function.h"
#include "engine/ui/slider.h"
#include "game/systems/toilet/toilet_data.h"
#include "game/utilities/shared_types.h"

namespace game {

class RegisterClientController;
class ToiletManager;

class ToiletController : public engine::Component, public ITutorialElement {
public:
    static constexpr float kAppearFrom = 0.01f;
    static constexpr float kAppearSeconds = 0.75f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kDoorSeconds = 0.3f;
    static constexpr float kDoorOpenAngle = 90.0f;
    static constexpr float kLetInSeconds = 0.25f;
    static constexpr float kCloseAfterSeconds = 0.5f;
    static constexpr float kDoorHoldSeconds = 1.5f;
    static constexpr float kSignSeconds = 0.3f;
    static constexpr float kBarSeconds = 0.2f;
    static constexpr float kHandSeconds = 0.2f;
    static constexpr float kCleanStartSeconds = 0.2f;
    static constexpr float kMotionHalfSeconds = 0.5f;
    static constexpr int kUseCycles = 3;
    static constexpr int kCleaningShape = 0;
    static constexpr int kUseShape = 1;
    static constexpr float kFullWeight = 100.0f;
    static constexpr const char* kFirstTimeKey = "ToiletFirstTime";
    // A string, not a literal: raising a literal this long would allocate a
    // copy each time a stall turns dirty.
    static inline const std::string kDirtyTutorialId{"wait_toiletDirty----"};

    engine::Ref<ToiletManager> _toiletManager;
    engine::Ref<engine::Transform> frontDoorPos;
    engine::Ref<engine::Transform> closetPos;
    // Uses left before the stall turns dirty; a scene value below 1 counts as 1.
    int toiletTotalClientCount = 3;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> needManagementShowcase;
    // Cleaning seconds, and the base of the use time.
    float duration = 2.0f;
    engine::Ref<engine::SkinnedMeshRenderer> stallMesh;
    engine::Ref<engine::SkinnedMeshRenderer> doorMesh;
    // Cleaning progress, 0 to duration.
    engine::Ref<engine::Slider> slider;
    engine::Template money;
    int moneyAmount = 3;
    engine::Ref<engine::Object> needCleaningObject;
    engine::Ref<engine::Object> handAnimObject;
    DirtyToiletData _dirtyToiletData;
    engine::Ref<RegisterClientController> currentClient;
    int baseToiletClientCount = 1;
    ToiletData _toiletData;
    bool isClientInside = false;
    bool isDirty = false;
    bool _isPlayerHere = false;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    // The registry hands the stall to a passenger.
    void Reserve(RegisterClientController& client);
    // The hired cleaner's routine, run on the cleaner once it stands at the
    // door. sendHome runs when the bar is full: the cleaner walks back.
    engine::Routine WorkerCleaning(engine::SmallFunction<void()> sendHome);

    // Finished uses since the stall started.
    int uses() const { return uses_; }
    // Times the stall has turned dirty; tells one dirty spell from the next.
    int dirtySpells() const { return dirtySpells_; }
    bool playerCleaningRunning() const { return playerCleaning_.running(); }

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget ? arrowTarget.get() : &transform(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    void TriggerEnter(engine::Collider& body) override;
    void TriggerExit(engine::Collider& body) override;

    static void DeclareFields(engine::FieldTable<ToiletController>& f);
    std::string Validate() const override;
    // Passengers and the toilet cleaner walk to the door point.
    std::string ValidateReach(const engine::NavMesh& mesh) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void OnDestroyed() override;

private:
    enum class Visit { None, Reserved, LettingIn, InUse };

    void DoorWaitForShitting(RegisterClientController* client);
    ToiletManager* Registry();
    void SetToiletData(int uses);
    void ToiletPaperNeeded();
    // Back in service; false when the stall was clean already, so a second
    // finishing cleaning changes nothing.
    bool ToiletCleaned();

    engine::Routine DoorSequence(RegisterClientController& client);
    void ShitSequenceStarted(RegisterClientController& client);
    engine::Routine BlendShapeSequence(float useSeconds);
    void EndOfUse();
    engine::Routine DoorOpenClose();
    void SwingDoor(float angle);

    engine::Routine CheckPlayer();
    static engine::Routine WorkerCleaningOn(ToiletController* stall, engine::SmallFunction<void()> sendHome);
    // The hand and the cleaning motion, shared by the player and the cleaners.
    void StartCleaningLook();
    engine::Routine CleaningMotion();
    engine::Routine AnimateBlendShape(float from, float to, float seconds);
    // The bar goes and the stall is back in service; false when it was already.
    bool FinishCleaning();
    void ShowHand(bool shown);
    void ScaleSign(float scale);
    void ScaleBar(float scale, engine::SmallFunction<void()> done = {});
    void ResetSlider();
    engine::Routine DrainSlider();
    void SetShape(int shape, float weight);
    float ShapeWeight(int shape) const;

    Visit visit_ = Visit::None;
    int uses_ = 0;
    int dirtySpells_ = 0;
    int workersCleaning_ = 0;
    engine::RoutineHandle playerCleaning_;
    engine::RoutineHandle drain_;
    engine::RoutineHandle motion_;
};

}  // namespace game
