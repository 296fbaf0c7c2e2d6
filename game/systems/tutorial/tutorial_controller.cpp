/*
 * Drives the tutorial as a loop: ShowStep presents a step, OnTutorialTriggered counts its actions,
 * and NextStep announces the completion, saves the new index and has the banner play its tick,
 * whose callback shows the step that is then current. currentStepIndex moves at completion while
 * shownIndex_ follows at display, so the two differ during a tick. Nothing counts until Restore
 * has read the store; until then triggers are queued. Running past the last step stores the
 * completed flag and hides the banner.
 */
#include "game/systems/tutorial/tutorial_controller.h"

#include <algorithm>
#include <limits>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/localization.h"
#include "game/purchase_animation_controller.h"
#include "game/systems/tutorial/quest_controller.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"

namespace game {

REGISTER_COMPONENT(TutorialController);

namespace {

constexpr int kMoneyIcons = 3;
// Room for the triggers of the first second without growing.
constexpr size_t kEarlyTriggerRoom = 8;

}  // namespace

void TutorialController::DeclareFields(engine::FieldTable<TutorialController>& f)
{
    f("tutorialData", &TutorialController::tutorialData);
}

std::string TutorialController::Validate() const
{
    return tutorialData ? std::string() : "a tutorial needs its tutorialData";
}

void TutorialController::Wake()
{
    // A later sequencer leaves the reference alone while the first is still there.
    if (!Instance) Instance.Reset(this);
    if (!tutorialData) return;
    id_ = tutorialData->tutorialId;
    steps_ = tutorialData->steps;
    earlyTriggers_.reserve(kEarlyTriggerRoom);
}

void TutorialController::OnEnabled()
{
    Events::TutorialEvent.Add(this, &TutorialController::OnTutorialTriggered);
    Events::RegisterTutorialElement.Add(this, &TutorialController::RegisterElement);
    engine().Get<engine::Localization>().onLanguageChanged.Add(this, [this] { RefreshCurrentStep(); });
}

void TutorialController::OnDisabled()
{
    Events::TutorialEvent.Remove(this, &TutorialController::OnTutorialTriggered);
    Events::RegisterTutorialElement.Remove(this, &TutorialController::RegisterElement);
    // The lambda added in OnEnabled has no name to remove it by, so it is taken off by its owner.
    engine().Get<engine::Localization>().onLanguageChanged.RemoveAllOf(this);
    // The focus routine stops here: its camera must not keep the view.
    if (focused_) focused_->object().SetActive(false);
    focused_.Reset();
}

void TutorialController::Start() { StartRoutine(Restore()); }

// A tampered negative step reads as the first.
int TutorialController::SavedStep() const
{
    return LoadStoredInt(engine().Get<engine::Prefs>(), GetStepKey(), 0, std::numeric_limits<int>::max(), 0);
}

bool TutorialController::Ended() const { return engine().Get<engine::Prefs>().GetInt(GetCompleteKey(), 0) == 1; }

const TutorialStepData* TutorialController::FirstStepWith(const std::string& triggerId) const
{
    const auto step = std::find_if(steps_.begin(), steps_.end(),
                                   [&triggerId](const TutorialStepData& s) { return s.triggerId == triggerId; });
    return step == steps_.end() ? nullptr : &*step;
}

engine::Routine TutorialController::Restore()
{
    co_await engine::WaitSeconds(kRestoreDelay);
    currentStepIndex = SavedStep();
    progressCount = 0;
    restored_ = true;
    // An ended tutorial drops its queued triggers and switches off the whole object, not only this
    // component.
    if (Ended()) {
        earlyTriggers_.clear();
        object().SetActive(false);
        co_return;
    }
    // Shown before the replay, so the banner already has its count line when replayed triggers
    // update it.
    ShowStep(currentStepIndex);
    ReplayEarlyTriggers();
}

void TutorialController::KeepEarlyTrigger(const std::string& id)
{
    // The pointer refers to text inside steps_, so that vector must not be resized or reassigned
    // before the replay. Repeats are kept: an id raised twice counts twice for a step that needs
    // several actions.
    if (const TutorialStepData* step = FirstStepWith(id)) earlyTriggers_.push_back(&step->triggerId);
}

// In the order raised: a step completed by one lets the next take the rest.
void TutorialController::ReplayEarlyTriggers()
{
    const std::vector<const std::string*> early = std::move(earlyTriggers_);
    for (const std::string* id : early) OnTutorialTriggered(*id);
}

bool TutorialController::IsTutorialCompleted(const std::string& triggerId) const
{
    const TutorialStepData* step = FirstStepWith(triggerId);
    if (!step) return false;
    if (Ended()) return true;
    // The pointer difference is the step's index. With 3 saved, step 2 is done and step 3 is not.
    return static_cast<int>(step - steps_.data()) < SavedStep();
}

const TutorialStepData* TutorialController::currentStep() const
{
    if (!restored_ || currentStepIndex >= static_cast<int>(steps_.size())) return nullptr;
    return &steps_[static_cast<size_t>(currentStepIndex)];
}

void TutorialController::ShowStep(int index)
{
    shownIndex_ = index;
    if (index >= static_cast<int>(steps_.size())) {
        EndTutorial();
        return;
    }
    const TutorialStepData& step = steps_[static_cast<size_t>(index)];
    // A step with amount 0 is announced as completed but pays no reward, since only
    // OnTutorialTriggered calls GiveRewards. NextStep works on currentStepIndex, so index must
    // equal it here.
    if (step.amount == 0) {
        NextStep();
        return;
    }
    if (QuestController* banner = QuestController::instance.get())
        banner->ShowStep(step.localizedKey, step.amount, progressCount);
    // Copied before the raise, because a listener that registers an element can overwrite the
    // step's camera.
    const engine::Ref<engine::VirtualCamera> camera = step.cameraToUse;
    Events::TutorialArrowPositionEvent.Raise(step.arrowTarget.get());
    if (camera) StartRoutine(FocusCamera(camera));
}

void TutorialController::ShowFromTick()
{
    // If step 2 completes and step 3 follows during its tick, the index is already 4: the first
    // callback shows step 4, and the second finds it shown and returns.
    if (currentStepIndex == shownIndex_) return;
    ShowStep(currentStepIndex);
}

engine::Routine TutorialController::FocusCamera(engine::Ref<engine::VirtualCamera> camera)
{
    focused_ = camera;
    camera->object().SetActive(true);
    co_await engine::WaitSeconds(kFocusSeconds);
    if (camera) camera->object().SetActive(false);
    // A newer step may have put its own camera here, and OnDisabled still needs that one.
    if (focused_ == camera) focused_.Reset();
}

void TutorialController::OnTutorialTriggered(const std::string& id)
{
    if (!restored_) {
        KeepEarlyTrigger(id);
        return;
    }
    if (completing_) return;
    const TutorialStepData* step = currentStep();
    if (!step || id != step->triggerId) return;
    if (step->amount > 1) {
        ++progressCount;
        if (QuestController* banner = QuestController::instance.get())
            banner->UpdateProgress(progressCount, step->amount);
        // With amount 3, counts 1 and 2 stop here and 3 goes on to the reward. The count is not
        // stored, so a restart begins the step again from 0.
        if (progressCount < step->amount) return;
    }
    // Raised before the rewards, since their listeners may trigger the same id again; NextStep
    // lowers it.
    completing_ = true;
    GiveRewards(*step);
    NextStep();
}

void TutorialController::GiveRewards(const TutorialStepData& step)
{
    const int money = step.rewardMoney;
    const int tickets = step.rewardTicket;
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, money);
    Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, tickets);
    // A step with 10 money and 0 tickets sends 0 ticket icons and 3 money icons; the icon number
    // does not follow the amount.
    if (PurchaseAnimationController* icons = PurchaseAnimationController::instance.get())
        icons->PurchaseAnimationTicketAndMoney(std::max(0, tickets), money >= 0 ? kMoneyIcons : 0);
}

void TutorialController::NextStep()
{
    // The steps are fixed once awake: the text outlives the raise.
    const std::string& triggerId = steps_[static_cast<size_t>(currentStepIndex)].triggerId;
    // Set here as well because an amount of 0 reaches this point without passing
    // OnTutorialTriggered.
    completing_ = true;
    Events::TutorialCompletedEvent.Raise(triggerId);
    Events::TutorialArrowPositionEvent.Raise(nullptr);
    completing_ = false;
    // Moved and saved only after the listeners have run, so during the raise IsTutorialCompleted
    // does not yet count this step. From here on the next step can take triggers, even while the
    // tick plays.
    ++currentStepIndex;
    progressCount = 0;
    engine().Get<engine::Prefs>().SetInt(GetStepKey(), currentStepIndex);
    const engine::Ref<TutorialController> self(this);
    QuestController* banner = QuestController::instance.get();
    if (!banner) {
        ShowFromTick();
        return;
    }
    // The tick runs on the banner and can outlast this sequencer, so the callback checks that it
    // still exists and is live.
    banner->ShowCorrectAndContinue([self] {
        if (self && self->isLive()) self->ShowFromTick();
    });
}

void TutorialController::EndTutorial()
{
    // Stored apart from the index, so the tutorial stays ended even if the definition later gains
    // steps.
    engine().Get<engine::Prefs>().SetInt(GetCompleteKey(), 1);
    if (QuestController* banner = QuestController::instance.get()) banner->Hide();
}

void TutorialController::RegisterElement(ITutorialElement* element)
{
    if (!element) return;
    const std::string id = element->TriggerId();
    // Goes through all steps, as several may share an id; FirstStepWith stops at the first.
    for (TutorialStepData& step : steps_) {
        if (step.triggerId != id) continue;
        step.arrowTarget.Reset(element->TargetTransform());
        step.cameraToUse.Reset(element->CameraUse());
    }
}

void TutorialController::RefreshCurrentStep()
{
    const TutorialStepData* step = currentStep();
    if (!step || step->amount == 0) return;
    if (QuestController* banner = QuestController::instance.get())
        banner->ShowStep(step->localizedKey, step->amount, progressCount);
}

}  // namespace game
