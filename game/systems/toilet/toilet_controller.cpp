/*
 * Runs one stall through a cycle: free, reserved, in use and, when its uses are spent, dirty until
 * cleaned. A visit starts with Reserve, advances on two arrival events, one at the door and one at
 * the seat, and finishes in EndOfUse. From there SetToiletData either lists the stall as free
 * again or marks it dirty. The player and hired cleaners share one slider and both finish through
 * FinishCleaning, where only the first to get there still finds the stall dirty.
 */
#include "game/systems/toilet/toilet_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/math/random.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/tweens/value_tween.h"
#include "game/controllers/player_controller.h"
#include "game/systems/cleaning/cleaning_bar.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/spawn_reach.h"
#include "game/systems/toilet/toilet_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(ToiletController);

namespace {

bool IsPlayer(engine::Collider& body) { return body.object().GetComponent<PlayerController>() != nullptr; }

// Counts a hired cleaner on the stall for as long as its routine lives,
// also when the cleaner goes away mid-cleaning.
class WorkerOnStall {
public:
    WorkerOnStall(ToiletController* stall, int& count) : stall_(stall), count_(&count) { ++*count_; }
    ~WorkerOnStall()
    {
        // The counter is a member of the stall, so it may be touched only while the stall exists.
        if (stall_) --*count_;
    }
    // A copy would lower the count a second time for a single increase.
    WorkerOnStall(const WorkerOnStall&) = delete;
    WorkerOnStall& operator=(const WorkerOnStall&) = delete;

private:
    engine::Ref<ToiletController> stall_;
    int* count_;
};

}  // namespace

void ToiletController::DeclareFields(engine::FieldTable<ToiletController>& f)
{
    f("frontDoorPos", &ToiletController::frontDoorPos);
    f("closetPos", &ToiletController::closetPos);
    f("toiletTotalClientCount", &ToiletController::toiletTotalClientCount);
    f("door", &ToiletController::door);
    f("needManagementShowcase", &ToiletController::needManagementShowcase);
    f("duration", &ToiletController::duration);
    f("stallMesh", &ToiletController::stallMesh);
    f("doorMesh", &ToiletController::doorMesh);
    f("slider", &ToiletController::slider);
    f("money", &ToiletController::money);
    f("moneyAmount", &ToiletController::moneyAmount);
    f("needCleaningObject", &ToiletController::needCleaningObject);
    f("handAnimObject", &ToiletController::handAnimObject);
    f("triggerId", &ToiletController::triggerId);
    f("arrowTarget", &ToiletController::arrowTarget);
    f("cameraTarget", &ToiletController::cameraTarget);
}

std::string ToiletController::Validate() const
{
    if (!frontDoorPos || !closetPos) return "a stall needs its door point (frontDoorPos) and seat point (closetPos)";
    if (!slider) return "a stall needs its cleaning slider";
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(duration > 0.0f)) return "duration must be above 0";
    if (!money.valid()) return "a stall needs its coin template (money)";
    return {};
}

std::string ToiletController::ValidateReach(const engine::NavMesh& mesh) const
{
    // A missing door point gives no error here, because Validate already reports it.
    return frontDoorPos ? CheckReachedFromSpawn(mesh, frontDoorPos->position(), "the door point (frontDoorPos)")
                        : std::string();
}

// Each enabled stall hears the arrivals of all passengers; the handler picks out its own.
void ToiletController::OnEnabled() { Events::ClientArrivedEvent.Add(this, &ToiletController::DoorWaitForShitting); }

void ToiletController::OnDisabled() { Events::ClientArrivedEvent.Remove(this, &ToiletController::DoorWaitForShitting); }

void ToiletController::OnDestroyed()
{
    if (ToiletManager* registry = _toiletManager.get()) registry->Forget(*this);
}

void ToiletController::Start()
{
    transform().SetLocalScale(glm::vec3(kAppearFrom));
    engine::ScaleTo(transform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBounce);
    // Below 1 a cleaning would dirty the stall again at once.
    baseToiletClientCount = std::max(1, toiletTotalClientCount);
    toiletTotalClientCount = baseToiletClientCount;
    _dirtyToiletData = {engine::Ref<ToiletController>(this), frontDoorPos, {}};
    if (needManagementShowcase) needManagementShowcase->SetLocalScale(glm::vec3(0.0f));
    if (slider) slider->transform().SetLocalScale(glm::vec3(0.0f));
    if (needCleaningObject) needCleaningObject->SetActive(false);
    if (handAnimObject) handAnimObject->SetActive(false);
    // Charges no use: the count is at least 1 here, so the call just lists the stall as free.
    SetToiletData(0);
}

ToiletManager* ToiletController::Registry()
{
    // Looked up when first needed and tried again while empty, so a manager that wakes after the
    // stall is still found. Callers must expect null.
    if (!_toiletManager) _toiletManager = ToiletManager::instance;
    return _toiletManager.get();
}

// ---- Free and dirty ----

void ToiletController::SetToiletData(int uses)
{
    // With 3 uses, the first two visits leave 2 and 1 and the stall is listed again; the third
    // leaves 0 and makes it dirty instead. EndOfUse can force this earlier.
    toiletTotalClientCount -= uses;
    _toiletData = {engine::Ref<ToiletController>(this), frontDoorPos, closetPos};
    if (toiletTotalClientCount <= 0) {
        ToiletPaperNeeded();
        return;
    }
    if (ToiletManager* registry = Registry()) registry->toilets.push_back(_toiletData);
}

void ToiletController::ToiletPaperNeeded()
{
    if (needCleaningObject) needCleaningObject->SetActive(true);
    ScaleSign(1.0f);
    ScaleBar(1.0f);
    if (ToiletManager* registry = Registry()) registry->AddDirty(_dirtyToiletData);
    isDirty = true;
    ++dirtySpells_;
    // Raised after isDirty is set, so listeners meet a stall that already accepts cleaning.
    Events::TutorialEvent.Raise(kDirtyTutorialId);
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
}

bool ToiletController::ToiletCleaned()
{
    if (!isDirty) return false;
    ShowHand(false);
    // Must come before SetToiletData(0): with the spent count still in place, that call would take
    // the dirty branch again.
    toiletTotalClientCount = baseToiletClientCount;
    ScaleSign(0.0f);
    if (needCleaningObject) needCleaningObject->SetActive(false);
    SetToiletData(0);
    if (ToiletManager* registry = Registry()) registry->RemoveDirty(_dirtyToiletData);
    isDirty = false;
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
    return true;
}

// ---- A passenger's visit ----

void ToiletController::Reserve(RegisterClientController& client)
{
    currentClient.Reset(&client);
    isClientInside = false;
    visit_ = Visit::Reserved;
}

// Arrivals come before the passenger's own switch to waiting, so every step
// that sends it on runs later, from a routine or a tween's completion.
void ToiletController::DoorWaitForShitting(RegisterClientController* client)
{
    if (!client || client != currentClient.get()) return;
    // The same event reports both arrivals, and visit_ tells them apart: the first is the door,
    // the second the seat. The second counts only once DoorSequence has set isClientInside, so a
    // repeated report at the door is ignored.
    if (visit_ == Visit::Reserved) {
        visit_ = Visit::LettingIn;
        StartRoutine(DoorSequence(*client));
    } else if (visit_ == Visit::LettingIn && isClientInside) {
        visit_ = Visit::InUse;
        ShitSequenceStarted(*client);
    }
}

engine::Routine ToiletController::DoorSequence(RegisterClientController& client)
{
    const engine::Ref<RegisterClientController> visitor(&client);
    if (frontDoorPos) engine::RotateQuatTo(client.transform(), frontDoorPos->rotation(), kTurnSeconds);
    SwingDoor(kDoorOpenAngle);
    co_await engine::WaitSeconds(kLetInSeconds);
    // During the wait the passenger may have gone or the stall may have been reserved for another;
    // neither may be sent on to the seat.
    if (!visitor || visitor != currentClient) co_return;
    // Set before SetTarget, so that an arrival at the seat is accepted however soon it comes.
    isClientInside = true;
    visitor->SetTarget(closetPos.get(), visitor->ClientMovingToTargetState);
    if (ToiletManager* registry = Registry()) registry->EarnMoney(visitor->transform());
    co_await engine::WaitSeconds(kCloseAfterSeconds);
    SwingDoor(0.0f);
}

void ToiletController::ShitSequenceStarted(RegisterClientController& client)
{
    const engine::Ref<RegisterClientController> visitor(&client);
    const engine::Ref<ToiletController> self(this);
    if (closetPos)
        engine::RotateQuatTo(client.transform(), closetPos->rotation(), kTurnSeconds).OnComplete([visitor, self] {
            if (visitor && self && visitor == self->currentClient) visitor->SwitchState(visitor->ClientSittingState);
        });
    // With a duration of 4, a use lasts between 2 and 8 seconds.
    const float useSeconds = engine().Get<engine::Random>().Range(duration * 0.5f, duration * 2.0f);
    StartRoutine(BlendShapeSequence(useSeconds));
}

// A cycle counter, not a running remainder: float leftovers never add a fourth cycle.
engine::Routine ToiletController::BlendShapeSequence(float useSeconds)
{
    // Each cycle has a rise and a fall of equal length: with three cycles, a 6 second use gives 6
    // / 3 / 2 = 1 second for each.
    const float half = useSeconds / static_cast<float>(kUseCycles) / 2.0f;
    const auto get = [this] { return ShapeWeight(kUseShape); };
    const auto set = [this](float w) { SetShape(kUseShape, w); };
    for (int cycle = 0; cycle < kUseCycles; ++cycle) {
        co_await engine::WaitForTween(engine::FloatTo(get, set, kFullWeight, half, this));
        co_await engine::WaitForTween(engine::FloatTo(get, set, 0.0f, half, this));
    }
    EndOfUse();
}

void ToiletController::EndOfUse()
{
    isClientInside = false;
    visit_ = Visit::None;
    StartRoutine(DoorOpenClose());
    if (RegisterClientController* visitor = currentClient.get()) visitor->SwitchState(visitor->ClientGoingOutState);
    // Cleared before SetToiletData, so a stall listed as free carries no trace of its last
    // visitor.
    currentClient.Reset();
    ++uses_;
    engine::Prefs& prefs = engine().Get<engine::Prefs>();
    // The first use ever stored in the preferences dirties the stall whatever its count: 0 less
    // the use charged below is -1, which takes the dirty branch. Cleaning restores the full count,
    // so the negative value does not last.
    if (!prefs.HasKey(kFirstTimeKey)) {
        toiletTotalClientCount = 0;
        prefs.SetInt(kFirstTimeKey, 1);
    }
    SetToiletData(1);
}

engine::Routine ToiletController::DoorOpenClose()
{
    SwingDoor(kDoorOpenAngle);
    co_await engine::WaitSeconds(kDoorSeconds + kDoorHoldSeconds);
    SwingDoor(0.0f);
}

void ToiletController::SwingDoor(float angle)
{
    if (door) engine::LocalRotateTo(*door, {0.0f, 0.0f, angle}, kDoorSeconds);
}

// ---- Cleaning ----

void ToiletController::TriggerEnter(engine::Collider& body)
{
    if (!isDirty || !IsPlayer(body)) return;
    _isPlayerHere = true;
    // A drain left over from stepping out would otherwise keep lowering the slider while the new
    // cleaning fills it.
    drain_.Stop();
    // One player cleaning per stall: one still running just finds the player back.
    if (!playerCleaning_) playerCleaning_ = StartRoutine(CheckPlayer());
}

void ToiletController::TriggerExit(engine::Collider& body)
{
    if (!IsPlayer(body)) return;
    // A cleaning in progress watches this flag through stillHere, so clearing it also tells the
    // fill to stop.
    _isPlayerHere = false;
    // A hired cleaner's progress stays.
    if (workersCleaning_ == 0) ResetSlider();
}

engine::Routine ToiletController::CheckPlayer()
{
    if (slider) slider->SetMaxValue(duration);
    co_await engine::WaitSeconds(kCleanStartSeconds);
    // Stepping through the zone within the start delay leaves no trace: no hand, no motion and no
    // progress.
    if (!_isPlayerHere || !isDirty) co_return;
    StartCleaningLook();
    const auto stillHere = [this] { return _isPlayerHere && isDirty; };
    co_await Cleaning::FillBar(slider.get(), duration, [](float) {}, stillHere);
    // The fill can end because the bar is full or because stillHere turned false; only the level
    // tells which. An unfinished attempt hides the hand, unless a hired cleaner is still at work.
    if (!slider || !Cleaning::IsFull(*slider, duration)) {
        if (workersCleaning_ == 0) ShowHand(false);
        co_return;
    }
    _isPlayerHere = false;
    // Only the cleaning that returns the stall to service is paid.
    if (!FinishCleaning()) co_return;
    co_await Cleaning::PayCoins(this, money, transform().position(), Cleaning::CoinCount(moneyAmount));
}

engine::Routine ToiletController::WorkerCleaning(engine::SmallFunction<void()> sendHome)
{
    return WorkerCleaningOn(this, std::move(sendHome));
}

// Runs on the cleaner, so every step checks that the stall still exists. The
// cleaner is sent home however the cleaning ends.
engine::Routine ToiletController::WorkerCleaningOn(ToiletController* stall, engine::SmallFunction<void()> sendHome)
{
    const engine::Ref<ToiletController> self(stall);
    {
        // Lives only in this inner block, so the cleaner is no longer counted when it is sent home
        // and the stall is finished. CleaningMotion reads that count to decide whether to go on.
        const WorkerOnStall counted(stall, stall->workersCleaning_);
        if (self->slider) self->slider->SetMaxValue(self->duration);
        co_await engine::WaitSeconds(kCleanStartSeconds);
        if (self && self->isDirty) {
            self->StartCleaningLook();
            const auto dirty = [self] { return self && self->isDirty; };
            co_await Cleaning::FillBar(self->slider.get(), self->duration, [](float) {}, dirty);
        }
    }
    if (sendHome) sendHome();
    // The bar is not tested here, because the condition given to the fill fails only when the
    // stall is gone or already clean. The first case is caught by self, the second by
    // FinishCleaning.
    if (self) self->FinishCleaning();
}

void ToiletController::StartCleaningLook()
{
    ShowHand(true);
    // One motion serves everybody cleaning; a second routine would write the same shape weight in
    // the same frames.
    if (!motion_) motion_ = StartRoutine(CleaningMotion());
}

bool ToiletController::FinishCleaning()
{
    if (!isDirty) return false;
    const engine::Ref<ToiletController> self(this);
    // The slider drains only after the bar has shrunk to nothing. The stall may be destroyed
    // during that time, hence the reference.
    ScaleBar(0.0f, [self] {
        if (self) self->ResetSlider();
    });
    return ToiletCleaned();
}

engine::Routine ToiletController::CleaningMotion()
{
    // Tested once per full cycle, so a cleaning that ends halfway still lets the shape return to 0
    // before the loop stops.
    while (isDirty && (_isPlayerHere || workersCleaning_ > 0)) {
        co_await AnimateBlendShape(0.0f, kFullWeight, kMotionHalfSeconds);
        co_await AnimateBlendShape(kFullWeight, 0.0f, kMotionHalfSeconds);
    }
    SetShape(kCleaningShape, 0.0f);
}

engine::Routine ToiletController::AnimateBlendShape(float from, float to, float seconds)
{
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += engine::DeltaTime();
        // A long frame can carry elapsed past the end; the clamp then holds the fraction at 1, so
        // the last weight written is the target and not beyond it.
        SetShape(kCleaningShape, from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void ToiletController::ResetSlider()
{
    // Stopping the old drain first keeps two of them from writing the slider together.
    drain_.Stop();
    drain_ = StartRoutine(DrainSlider());
}

engine::Routine ToiletController::DrainSlider()
{
    // Both start values are read once and scaled by what is left, which gives a straight fall: a
    // slider at 8 stands at 4 halfway and at 0 at the end.
    const float startValue = slider ? slider->value() : 0.0f;
    const float startWeight = ShapeWeight(kCleaningShape);
    for (float elapsed = 0.0f; elapsed < kBarSeconds;) {
        elapsed += engine::DeltaTime();
        const float k = std::clamp(elapsed / kBarSeconds, 0.0f, 1.0f);
        if (slider) slider->SetValue(startValue * (1.0f - k));
        SetShape(kCleaningShape, startWeight * (1.0f - k));
        co_await engine::NextFrame();
    }
}

// ---- Looks ----

void ToiletController::ShowHand(bool shown)
{
    engine::Object* hand = handAnimObject.get();
    if (!hand) return;
    // A hide still running would go on shrinking the hand and switch it off at its end, even after
    // a new call to show it.
    engine::KillTweensOf(&hand->transform());
    if (shown) {
        hand->SetActive(true);
        engine::ScaleTo(hand->transform(), 1.0f, kHandSeconds);
        return;
    }
    // The hand is switched off only when it has shrunk, or the shrinking would not be seen.
    engine::ScaleTo(hand->transform(), 0.0f, kHandSeconds).OnComplete([gone = handAnimObject] {
        if (gone) gone->SetActive(false);
    });
}

void ToiletController::ScaleSign(float scale)
{
    if (needManagementShowcase)
        engine::ScaleTo(*needManagementShowcase, scale, kSignSeconds).SetEase(engine::Ease::OutBounce);
}

void ToiletController::ScaleBar(float scale, engine::SmallFunction<void()> done)
{
    // Without a slider, done is dropped and not called.
    if (!slider) return;
    engine::Tween t = engine::ScaleTo(slider->transform(), scale, kBarSeconds);
    if (done) t.OnComplete(std::move(done));
}

void ToiletController::SetShape(int shape, float weight)
{
    // Both meshes get the same index, so the stall and its door must number their blend shapes
    // alike.
    if (stallMesh) stallMesh->SetBlendShapeWeight(shape, weight);
    if (doorMesh) doorMesh->SetBlendShapeWeight(shape, weight);
}

// The stall mesh answers for both meshes; without it the weight reads as 0, even if the door has
// one.
float ToiletController::ShapeWeight(int shape) const { return stallMesh ? stallMesh->GetBlendShapeWeight(shape) : 0.0f; }

}  // namespace game
