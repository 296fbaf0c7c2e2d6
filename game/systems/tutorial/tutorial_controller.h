#pragma once
// The tutorial's sequencer: shows the current step on the banner, points the
// arrow at its target, counts the step's triggers, pays its reward and moves
// on. The step reached is saved at once, so a restart resumes there; the saved
// step is read back a second after start. Triggers raised before that are kept
// and played once against the restored step, like triggers raised then: only
// the current step can take one, so the saved step is never lowered and no
// step pays twice.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/systems/tutorial/tutorial_data.h"
#include "game/utilities/shared_types.h"

namespace game {

class TutorialController : public engine::Component {
public:
    static constexpr double kRestoreDelay = 1.0;
    static constexpr double kFocusSeconds = 1.5;

    // The first sequencer to wake.
    static inline engine::Ref<TutorialController> Instance;

    const TutorialData* tutorialData = nullptr;
    int currentStepIndex = 0;
    int progressCount = 0;

    // Whether the first step with this trigger id lies before the saved step,
    // or the tutorial has ended.
    bool IsTutorialCompleted(const std::string& triggerId) const;

    const std::string& tutorialId() const { return id_; }
    const std::vector<TutorialStepData>& steps() const { return steps_; }
    // Null once the tutorial has ended (and before the saved step is read).
    const TutorialStepData* currentStep() const;
    bool restored() const { return restored_; }

    std::string GetStepKey() const { return "Tutorial_" + id_ + "_Step"; }
    std::string GetCompleteKey() const { return "Tutorial_" + id_ + "_Completed"; }

    void OnTutorialTriggered(const std::string& id);
    void RegisterElement(ITutorialElement* element);
    void RefreshCurrentStep();

    static void DeclareFields(engine::FieldTable<TutorialController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    engine::Routine Restore();
    engine::Routine FocusCamera(engine::Ref<engine::VirtualCamera> camera);
    int SavedStep() const;
    // The stored flag of a tutorial played to its end.
    bool Ended() const;
    // The first step with this trigger id, or null.
    const TutorialStepData* FirstStepWith(const std::string& triggerId) const;
    void KeepEarlyTrigger(const std::string& id);
    void ReplayEarlyTriggers();
    void ShowStep(int index);
    void ShowFromTick();
    void GiveRewards(const TutorialStepData& step);
    void NextStep();
    void EndTutorial();

    std::string id_;
    // A private copy of the definition; registrations write into it.
    std::vector<TutorialStepData> steps_;
    bool restored_ = false;
    // Triggers raised before the restore, as the trigger text of a step
    // carrying them: ids no step carries could never count.
    std::vector<const std::string*> earlyTriggers_;
    // Keeps a step from being shown twice when ticks overlap.
    int shownIndex_ = -1;
    // The camera a step's focus has made live, while it is.
    engine::Ref<engine::VirtualCamera> focused_;
    // A completion whose listeners raise the same trigger counts it once.
    bool completing_ = false;
};

}  // namespace game
