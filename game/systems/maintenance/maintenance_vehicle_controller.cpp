/*
 * Runs a bay as a cycle of phases carried along by routines and tween callbacks. Start brings in a
 * vehicle and WaitForOil lists the bay with the manager; TriggerEnter or WorkerStartedFilling then
 * begins an oiling, and a finished one ends in Oiled. From there VehicleMovement, SwapVehicle,
 * VehicleReturning and Returned follow one another. Returned goes by vehicleCount: it either
 * starts a repair, which leads back to VehicleMovement, or waits for oil again. The flags
 * isWaiting, oiling_ and moving_ keep a step from starting twice.
 */
#include "game/systems/maintenance/maintenance_vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/blend_shape_tween.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/systems/cleaning/cleaning_bar.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"
#include "game/systems/maintenance/maintenance_vehicle_model_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"
#include "game/systems/spawn_reach.h"
#include "game/utilities/events.h"
#include "game/utilities/helper.h"
#include "game/utilities/transform_extension.h"

namespace game {

REGISTER_COMPONENT(MaintenanceVehicleController);

namespace {

bool IsPlayer(engine::Collider& body) { return body.object().GetComponent<PlayerController>() != nullptr; }

// Walks up the parents from `t`. A transform counts as under itself, and null is under nothing.
bool IsUnder(const engine::Transform* t, const engine::Transform& root)
{
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}

}  // namespace

void MaintenanceVehicleController::DeclareFields(engine::FieldTable<MaintenanceVehicleController>& f)
{
    f("vehicleModels", &MaintenanceVehicleController::vehicleModels);
    f("vehicleMaintenanceModels", &MaintenanceVehicleController::vehicleMaintenanceModels);
    f("shipParent", &MaintenanceVehicleController::shipParent);
    f("produceDuration", &MaintenanceVehicleController::produceDuration);
    f("maintenanceDuration", &MaintenanceVehicleController::maintenanceDuration);
    f("money", &MaintenanceVehicleController::money);
    f("moneyAmount", &MaintenanceVehicleController::moneyAmount);
    f("shipMovementDuration", &MaintenanceVehicleController::shipMovementDuration);
    f("slider", &MaintenanceVehicleController::slider);
    f("waitingVehicleShowcase", &MaintenanceVehicleController::waitingVehicleShowcase);
    f("counterShowcase", &MaintenanceVehicleController::counterShowcase);
    f("counterText", &MaintenanceVehicleController::counterText);
    f("needOilObject", &MaintenanceVehicleController::needOilObject);
    f("handAnimObject", &MaintenanceVehicleController::handAnimObject);
    f("hammerObject", &MaintenanceVehicleController::hammerObject);
    f("triggerId", &MaintenanceVehicleController::triggerId);
    f("arrowTarget", &MaintenanceVehicleController::arrowTarget);
    f("cameraTarget", &MaintenanceVehicleController::cameraTarget);
}

std::string MaintenanceVehicleController::Validate() const
{
    if (vehicleModels.empty()) return "a bay needs at least one repair vehicle template (vehicleModels)";
    if (vehicleMaintenanceModels.empty()) return "a bay needs at least one oil vehicle template (vehicleMaintenanceModels)";
    for (const auto* list : {&vehicleModels, &vehicleMaintenanceModels})
        for (const engine::Template& t : *list)
            if (!t.valid()) return "a bay vehicle template is empty";
    // The drive and its callbacks end with the bay only when the holder is part of it.
    if (!shipParent || !IsUnder(shipParent.get(), transform())) return "a bay needs its vehicle holder (shipParent) under it";
    if (!slider) return "a bay needs its oiling slider";
    if (!money.valid()) return "a bay needs its coin template (money)";
    // Written as a negated comparison so that NaN is refused too.
    if (!(produceDuration > 0.0f)) return "produceDuration must be above 0";
    if (shipMovementDuration < 0) return "shipMovementDuration cannot be negative";
    if (moneyAmount < 0) return "moneyAmount cannot be negative";
    // These parts are optional, so an unset one passes; a set one must be in the bay because
    // ShowScaled's tween callback reaches it by plain pointer.
    for (const engine::Ref<engine::Object>* part : {&needOilObject, &handAnimObject, &hammerObject})
        if (*part && !IsUnder(&(*part)->transform(), transform())) return "the bay's sign, hand and hammer must be under it";
    return {};
}

std::string MaintenanceVehicleController::ValidateReach(const engine::NavMesh& mesh) const
{
    return CheckReachedFromSpawn(mesh, transform().position(), "the bay");
}

// Looked up afresh at each use and null when there is no manager. The bay then still runs its
// cycle, but is not listed for workers and pays nothing for repairs.
MaintenanceVehicleManager* MaintenanceVehicleController::Manager() const { return MaintenanceVehicleManager::instance.get(); }

void MaintenanceVehicleController::SetPhase(Phase phase)
{
    phase_ = phase;
    phaseStartedAt_ = engine::Time().time;
}

float MaintenanceVehicleController::phaseSeconds() const
{
    // Subtracted as doubles and narrowed afterwards, so a short phase stays exact even when the
    // game clock is large.
    return static_cast<float>(engine::Time().time - phaseStartedAt_);
}

std::string MaintenanceVehicleController::CountdownText(float secondsLeft)
{
    // Rounds to the nearest second: 6.6 gives "0:7", 0.4 gives "0:0", and a negative rest is first
    // raised to 0.
    return "0:" + std::to_string(std::lround(std::max(0.0f, secondsLeft)));
}

void MaintenanceVehicleController::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    if (handAnimObject) handAnimObject->SetActive(false);
    if (hammerObject) hammerObject->SetActive(false);
    // The showcases and the slider stay active and are hidden by scale alone; later steps scale
    // them up and down.
    if (counterShowcase) counterShowcase->SetLocalScale(glm::vec3(0.0f));
    if (waitingVehicleShowcase) waitingVehicleShowcase->SetLocalScale(glm::vec3(0.0f));
    if (slider) {
        slider->SetMaxValue(produceDuration);
        slider->SetValue(0.0f);
        slider->transform().SetLocalScale(glm::vec3(0.0f));
    }
    CreateVehicle(vehicleMaintenanceModels, builtOilVehicles_);
    if (currentVehicle_) {
        currentVehicle_->transform().SetLocalScale(glm::vec3(0.0f));
        engine::ScaleTo(currentVehicle_->transform(), 1.0f, kAppearSeconds);
    }
    WaitForOil();
}

void MaintenanceVehicleController::OnDestroyed()
{
    if (MaintenanceVehicleManager* manager = Manager()) manager->RemoveWaiting(*this);
}

void MaintenanceVehicleController::CreateVehicle(const std::vector<engine::Template>& models,
                                                 std::vector<engine::Ref<engine::Object>>& built)
{
    // The old vehicle is hidden before the draw, so drawing the same template again simply shows
    // it once more. If nothing can be built, the bay goes on without a vehicle and SetLook does
    // nothing.
    if (currentVehicle_) currentVehicle_->SetActive(false);
    currentModel.Reset();
    currentVehicle_.Reset();
    if (models.empty() || !shipParent) return;
    // Slot i of `built` belongs to template i and stays null until that template is first drawn.
    built.resize(models.size());
    const size_t index = static_cast<size_t>(engine().Get<engine::Random>().Range(0, static_cast<int>(models.size())));
    if (!built[index]) built[index].Reset(engine().Get<engine::Content>().Instantiate(models[index], shipParent.get()));
    engine::Object* vehicle = built[index].get();
    if (!vehicle) return;
    vehicle->SetActive(true);
    currentVehicle_.Reset(vehicle);
    if (const auto* model = vehicle->GetComponentInChildren<MaintenanceVehicleModelController>(true))
        currentModel = model->skinnedMesh;
    if (currentModel) {
        // A kept vehicle still has the look of its last visit. A blend tween left running on it
        // would write over the reset below, so it is ended first.
        engine::KillTweensOf(currentModel.get());
        SetLook(0.0f);
    }
}

// ---- Waiting and oiling ----

void MaintenanceVehicleController::WaitForOil()
{
    // Reached from Start and, after the last vehicle of a batch, from Returned. AddWaiting makes
    // the bay a target for workers.
    isWaiting = true;
    SetPhase(Phase::WaitingForOil);
    if (needOilObject) needOilObject->SetActive(true);
    if (MaintenanceVehicleManager* manager = Manager()) manager->AddWaiting(*this);
    if (slider) {
        slider->SetValue(0.0f);
        engine::ScaleTo(slider->transform(), 1.0f, kAppearSeconds).SetEase(engine::Ease::OutBounce);
    }
}

void MaintenanceVehicleController::TriggerEnter(engine::Collider& body)
{
    if (!IsPlayer(body)) return;
    // Set ahead of the early return, because an oiling already under way reads this flag through
    // its `here` check.
    _isPlayerHere = true;
    if (!isWaiting || oiling_) return;
    StartRoutine(PlayerOiling());
}

void MaintenanceVehicleController::TriggerExit(engine::Collider& body)
{
    if (!IsPlayer(body)) return;
    _isPlayerHere = false;
    // A worker's oiling keeps its bar.
    if (workerOiling_) return;
    // The earlier drain is stopped first, so leaving the zone repeatedly never has two drains
    // pulling at the bar.
    drain_.Stop();
    drain_ = StartRoutine(Cleaning::DrainBar(slider.get(), kShowSeconds));
}

engine::Routine MaintenanceVehicleController::PlayerOiling()
{
    oiling_ = true;
    SetPhase(Phase::PlayerOiling);
    // Taken off the list while the player oils, so that workers are not sent here. isWaiting stays
    // true, as this oiling can still be broken off.
    if (MaintenanceVehicleManager* manager = Manager()) manager->RemoveWaiting(*this);
    if (slider) slider->SetMaxValue(produceDuration);
    ShowScaled(handAnimObject, true);
    co_await engine::WaitSeconds(kOilStartSeconds);
    // A drain from the player's last exit would work against the fill.
    drain_.Stop();
    // The look follows the bar: at a share of 0.5 the weight is 25 * 0.5 = 12.5.
    const auto oil = [this](float share) { SetLook(kOiledWeight * share); };
    const auto here = [this] { return _isPlayerHere; };
    co_await Cleaning::FillBar(slider.get(), produceDuration, oil, here);
    // The bar tells how the fill ended: full means oiled, anything less means it was broken off.
    // No vehicle leaves and no coins are paid in that case.
    if (!slider || !Cleaning::IsFull(*slider, produceDuration)) {
        // The vehicle still waits, and workers may take it again.
        ShowScaled(handAnimObject, false);
        // isWaiting was never cleared, so this alone makes IsWaiting() true again.
        oiling_ = false;
        SetPhase(Phase::WaitingForOil);
        if (MaintenanceVehicleManager* manager = Manager()) manager->AddWaiting(*this);
        co_return;
    }
    ShowScaled(handAnimObject, false);
    ScaleSlider(0.0f);
    int batch = DrawBatch();
    engine::Prefs& prefs = engine().Get<engine::Prefs>();
    // The first oiling finished by a player uses the fixed batch of 2, which brings a single
    // repair vehicle. The key is stored in the prefs, so later ones keep their draw; a worker's
    // oiling neither reads nor sets it.
    if (!prefs.HasKey(kFirstTimeKey)) {
        prefs.SetInt(kFirstTimeKey, 1);
        batch = kFirstBatch;
    }
    Oiled(batch);
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
    // Paid after Oiled, so the vehicle is already driving out while the coins appear.
    co_await Cleaning::PayCoins(this, money, transform().position(), Cleaning::CoinCount(moneyAmount));
}

void MaintenanceVehicleController::WorkerStartedFilling(WorkerMaintenanceController& worker)
{
    if (!IsWaiting()) return;
    // Marked at once, so a second worker arriving this frame goes home.
    oiling_ = true;
    // Held as a Ref and tested before each use, since the worker may be gone by the time the bar
    // is full.
    workerOiling_ = StartRoutine(WorkerFilling(engine::Ref<WorkerMaintenanceController>(&worker)));
}

engine::Routine MaintenanceVehicleController::WorkerFilling(engine::Ref<WorkerMaintenanceController> worker)
{
    oiling_ = true;
    // Cleared at the start, unlike in PlayerOiling: the fill's condition below is constantly true,
    // so a worker's oiling has no way back to waiting.
    isWaiting = false;
    SetPhase(Phase::WorkerOiling);
    if (MaintenanceVehicleManager* manager = Manager()) manager->RemoveWaiting(*this);
    drain_.Stop();
    ShowScaled(handAnimObject, true);
    if (slider) {
        engine::Transform& bar = slider->transform();
        StartRoutine(Helper::ScaleChanger(Helper::TransformRef(&bar), bar.localScale(), glm::vec3(1.0f), kShowSeconds));
        slider->SetMaxValue(produceDuration);
    }
    co_await engine::WaitSeconds(kOilStartSeconds);
    SetLook(0.0f);
    // Here a tween changes the look over the same produceDuration as the bar, which is why the
    // fill gets an empty callback.
    if (currentModel) engine::BlendShapeTo(*currentModel, kLookShape, kOiledWeight, produceDuration);
    if (slider) slider->SetValue(0.0f);
    co_await Cleaning::FillBar(slider.get(), produceDuration, [](float) {}, [] { return true; });
    ShowScaled(handAnimObject, false);
    Oiled(DrawBatch());
    ScaleSlider(0.0f);
    // The worker is handed its money before being sent off, because it pays the pile once home.
    if (worker) worker->AddMoney(moneyAmount);
    if (slider) slider->SetValue(0.0f);
    if (worker) worker->SwitchState(worker->WorkerMoveToWaitState);
}

// The + 1 makes kMaxBatch itself possible: 2, 3 or 4.
int MaintenanceVehicleController::DrawBatch() { return engine().Get<engine::Random>().Range(kMinBatch, kMaxBatch + 1); }

void MaintenanceVehicleController::Oiled(int batch)
{
    isWaiting = false;
    oiling_ = false;
    // Must be set before VehicleMovement, which takes one off it straight away.
    vehicleCount = batch;
    ++oilings_;
    VehicleMovement();
    if (needOilObject) needOilObject->SetActive(false);
}

// ---- Vehicle change ----

// The tweens drive the holder, a part of the bay: when the bay goes, so do
// they, before any callback could reach it.
void MaintenanceVehicleController::VehicleMovement()
{
    // moving_ covers the way out and the way back, so a second call in between cannot start
    // another pair of drives.
    if (moving_) return;
    moving_ = true;
    SetPhase(Phase::Departing);
    if (waitingVehicleShowcase) engine::ScaleTo(*waitingVehicleShowcase, 1.0f, kShowSeconds);
    // Counted down on each departure. A batch of 4 gives 3, 2 and 1, each bringing a repair
    // vehicle, then 0, which brings one needing oil; a batch of 2 gives 1, then 0.
    vehicleCount = std::max(0, vehicleCount - 1);
    // With a shipMovementDuration of 16 each leg takes 8 seconds; 17 also gives 8, as the halving
    // is in whole numbers.
    engine::LocalMoveZTo(*shipParent, kOutZ, LegSeconds()).OnComplete([this] { SwapVehicle(); });
}

void MaintenanceVehicleController::SwapVehicle()
{
    // Runs with the holder at the far end of its drive, so the change does not happen in the bay.
    if (vehicleCount > 0) CreateVehicle(vehicleModels, builtRepairVehicles_);
    else CreateVehicle(vehicleMaintenanceModels, builtOilVehicles_);
    VehicleReturning();
}

void MaintenanceVehicleController::VehicleReturning()
{
    SetPhase(Phase::Returning);
    TransformExtension::SetLocalPosZ(*shipParent, kOutZ);
    engine::LocalMoveTo(*shipParent, glm::vec3(0.0f), LegSeconds()).OnComplete([this] { Returned(); });
}

void MaintenanceVehicleController::Returned()
{
    // Cleared before the repair starts, because the repair ends by calling VehicleMovement, which
    // would otherwise return at once and halt the cycle.
    moving_ = false;
    if (waitingVehicleShowcase) engine::ScaleTo(*waitingVehicleShowcase, 0.0f, kShowSeconds);
    if (vehicleCount > 0) StartRoutine(MaintenanceStarted());
    else WaitForOil();
}

engine::Routine MaintenanceVehicleController::MaintenanceStarted()
{
    SetPhase(Phase::Repairing);
    if (counterShowcase) engine::ScaleTo(*counterShowcase, 1.0f, kShowSeconds);
    ShowScaled(hammerObject, true);
    // A maintenanceDuration of 5 draws between 3 and 8 seconds. One of 1 can draw below 0, which
    // becomes 0: the loop is skipped and the repair is paid at once.
    const float seconds =
        std::max(0.0f, engine().Get<engine::Random>().Range(maintenanceDuration - 2.0f, maintenanceDuration + 3.0f));
    SetLook(kDamagedWeight);
    if (currentModel) engine::BlendShapeTo(*currentModel, kLookShape, 0.0f, seconds);
    // No real countdown value is -1, so the first pass writes the text; after that it is set only
    // when the whole second changes.
    shownSeconds_ = -1;
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += engine::DeltaTime();
        const int left = static_cast<int>(std::lround(std::max(0.0f, seconds - elapsed)));
        if (counterText && left != shownSeconds_) counterText->SetText(CountdownText(seconds - elapsed));
        shownSeconds_ = left;
        co_await engine::NextFrame();
    }
    ShowScaled(hammerObject, false);
    // Half in whole coins: a moneyAmount of 3 pays 1.
    if (MaintenanceVehicleManager* manager = Manager()) manager->MoneyPayment(moneyAmount / 2, transform());
    ++repairs_;
    if (counterShowcase) engine::ScaleTo(*counterShowcase, 0.0f, kShowSeconds);
    VehicleMovement();
}

// ---- Looks ----

void MaintenanceVehicleController::ShowScaled(engine::Ref<engine::Object>& shown, bool on)
{
    engine::Object* part = shown.get();
    if (!part) return;
    // A hide still running would switch the part off at its end, even after a new show, so it is
    // ended first.
    engine::KillTweensOf(&part->transform());
    if (on) {
        part->SetActive(true);
        engine::ScaleTo(part->transform(), 1.0f, kShowSeconds);
        return;
    }
    // The part is the tween's target: gone, it takes the callback with it.
    engine::ScaleTo(part->transform(), 0.0f, kShowSeconds).OnComplete([part] { part->SetActive(false); });
}

void MaintenanceVehicleController::ScaleSlider(float scale)
{
    if (slider) engine::ScaleTo(slider->transform(), scale, kShowSeconds);
}

void MaintenanceVehicleController::SetLook(float weight)
{
    if (currentModel) currentModel->SetBlendShapeWeight(kLookShape, weight);
}

}  // namespace game
