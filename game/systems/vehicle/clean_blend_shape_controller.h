#pragma once
// One dirt patch of a vehicle interior. Its look is blend shape 0 of its
// meshes (100 dirty, 0 clean); the player cleans it by standing in its zone
// and is paid in coins, or a hired cleaner runs its worker routine. The patch
// is hidden (zero scale) and clean until the vehicle's trip dirties it.
#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/small_function.h"
#include "engine/ui/slider.h"
#include "game/utilities/shared_types.h"

namespace game {

class CleanAreaController;

class CleanBlendShapeController : public engine::Component {
public:
    static constexpr float kDirtyWeight = 100.0f;
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kAfterCleanSeconds = 0.5f;
    static constexpr float kWorkerReportSeconds = 2.0f;

    engine::Ref<CleanAreaController> _cleanAreaController;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshes;
    engine::Ref<engine::ParticleEffect> cleanParticle;
    float produceDuration = 2.0f;
    engine::Ref<engine::Transform> interactionArea;
    // The coin template paid to the player.
    engine::Template money;
    int moneyAmount = 3;
    engine::Ref<engine::ParticleEffect> pufEffect;
    const WeeklyQuestSO* weeklyQuestSo = nullptr;
    bool _isPlayerHere = false;
    // Progress from 0 to produceDuration; kept between visits.
    engine::Ref<engine::Slider> slider;
    // Clean, or a hired cleaner has started on it: the player's zone is idle.
    bool isCleaned = false;
    glm::vec3 originalScale{1.0f};

    // The patch turns dirty and shows again.
    void ResetMeshes();
    // The hired cleaner's routine, run on the cleaner once it stands here.
    // cleanerController is called when the bar is full: the cleaner goes home.
    engine::Routine WorkerStartedWorking(engine::SmallFunction<void()> cleanerController);
    bool playerRoutineRunning() const { return playerRoutine_.running(); }

    void TriggerEnter(engine::Collider& body) override;
    void TriggerExit(engine::Collider& body) override;

    static void DeclareFields(engine::FieldTable<CleanBlendShapeController>& f);
    std::string Validate() const override;

protected:
    void Start() override;

private:
    static engine::Routine WorkerCleaning(CleanBlendShapeController* patch, engine::SmallFunction<void()> sendHome);
    engine::Routine CheckPlayer();
    engine::Routine PlayerPayOut();
    // Fades the dirt of every mesh from its current weight as the clean share grows.
    engine::SmallFunction<void(float)> DirtFader();
    void OpenBar();
    void ScaleBar(float scale);
    void CleanedByPlayer();
    void ShowFinished();
    void Report();

    engine::RoutineHandle playerRoutine_;
    bool workerOn_ = false;
};

}  // namespace game
