/*
 * Runs a dirt patch through its cycle of hidden, dirty, cleaning and clean. Start registers it
 * with its area and hides it; ResetMeshes brings the dirt out and opens the zone. Then either
 * CheckPlayer fills the bar for a player standing there, or WorkerCleaning fills it for a hired
 * cleaner. Both share OpenBar, DirtFader, ShowFinished and Report, but the player's path reports
 * at once and pays coins, while the worker's reports late and pays none. isCleaned decides whether
 * the zone reacts to an entering player.
 */
#include "game/systems/vehicle/clean_blend_shape_controller.h"

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/systems/cleaning/cleaning_bar.h"
#include "game/systems/vehicle/clean_area_controller.h"
#include "game/utilities/events.h"
#include "game/vibration.h"

namespace game {

REGISTER_COMPONENT(CleanBlendShapeController);

namespace {
const std::string kCleanedHappening = "event.cleanedfloor";
}

void CleanBlendShapeController::DeclareFields(engine::FieldTable<CleanBlendShapeController>& f)
{
    f("meshes", &CleanBlendShapeController::meshes);
    f("cleanParticle", &CleanBlendShapeController::cleanParticle);
    f("produceDuration", &CleanBlendShapeController::produceDuration);
    f("interactionArea", &CleanBlendShapeController::interactionArea);
    f("money", &CleanBlendShapeController::money);
    f("moneyAmount", &CleanBlendShapeController::moneyAmount);
    f("pufEffect", &CleanBlendShapeController::pufEffect);
    f("weeklyQuestSo", &CleanBlendShapeController::weeklyQuestSo);
    f("slider", &CleanBlendShapeController::slider);
}

std::string CleanBlendShapeController::Validate() const
{
    // DirtFader reads the starting weight from the first mesh, so that one must be set; later
    // entries may be empty.
    if (meshes.empty() || !meshes.front()) return "a dirt patch needs at least one mesh";
    if (!slider) return "a dirt patch needs its progress slider";
    // The negated test also refuses NaN, which a plain <= 0 would let through.
    if (!(produceDuration > 0.0f)) return "produceDuration must be above 0";
    if (!money.valid()) return "a dirt patch needs its coin template (money)";
    if (!GetComponentInParent<CleanAreaController>()) return "a dirt patch must lie under a CleanAreaController";
    return {};
}

void CleanBlendShapeController::Start()
{
    ScaleBar(0.0f);
    _cleanAreaController.Reset(GetComponentInParent<CleanAreaController>());
    if (_cleanAreaController) _cleanAreaController->AddMess(*this);
    // Saved before the scale goes to zero, since ResetMeshes grows the patch back to this size.
    originalScale = transform().localScale();
    transform().SetLocalScale(glm::vec3(0.0f));
    isCleaned = true;
}

void CleanBlendShapeController::ResetMeshes()
{
    for (const auto& mesh : meshes)
        if (mesh) mesh->SetBlendShapeWeight(0, kDirtyWeight);
    if (slider) slider->SetValue(0.0f);
    // The zone marker starts growing when the patch has finished, so both are up after 0.2 + 0.2 =
    // 0.4 s. The callback holds the marker itself and does not touch the patch.
    engine::ScaleTo(transform(), originalScale, kScaleSeconds)
        .OnComplete([marker = interactionArea] {
            if (marker) engine::ScaleTo(*marker, 1.0f, kScaleSeconds);
        });
    if (cleanParticle) cleanParticle->Stop();
    isCleaned = false;
}

void CleanBlendShapeController::ScaleBar(float scale)
{
    if (slider) engine::ScaleTo(slider->transform(), scale, kScaleSeconds);
}

void CleanBlendShapeController::OpenBar()
{
    ScaleBar(1.0f);
    if (slider) slider->SetMaxValue(produceDuration);
}

engine::SmallFunction<void(float)> CleanBlendShapeController::DirtFader()
{
    const float from = meshes.front() ? meshes.front()->GetBlendShapeWeight(0) : kDirtyWeight;
    // The returned function may be called from a cleaner's routine after the patch is gone, hence
    // the reference it tests. A start weight of 100 and a clean share of 0.25 give 100 * 0.75 = 75
    // on each mesh.
    return [self = engine::Ref<CleanBlendShapeController>(this), from](float cleanShare) {
        if (!self) return;
        for (const auto& mesh : self->meshes)
            if (mesh) mesh->SetBlendShapeWeight(0, from * (1.0f - cleanShare));
    };
}

// ---- The player ----

void CleanBlendShapeController::TriggerEnter(engine::Collider& body)
{
    if (isCleaned || !body.object().GetComponent<PlayerController>()) return;
    _isPlayerHere = true;
    // One routine per patch: one still running just finds the player back.
    if (playerRoutine_) ScaleBar(1.0f);
    else playerRoutine_ = StartRoutine(CheckPlayer());
}

void CleanBlendShapeController::TriggerExit(engine::Collider& body)
{
    if (!body.object().GetComponent<PlayerController>()) return;
    // There is no isCleaned test here, so the flag is also cleared when the player walks off a
    // patch that is already clean.
    _isPlayerHere = false;
    // A hired cleaner's bar stays up.
    if (!workerOn_) ScaleBar(0.0f);
}

engine::Routine CleanBlendShapeController::CheckPlayer()
{
    OpenBar();
    co_await engine::WaitSeconds(kScaleSeconds);
    engine::SmallFunction<void(float)> fade = DirtFader();
    const auto stillHere = [this] { return _isPlayerHere; };
    co_await Cleaning::FillBar(slider.get(), produceDuration, std::move(fade), stillHere);
    // The end of FillBar alone is no proof of a full bar, so the fill level decides whether the
    // player is paid.
    if (slider && Cleaning::IsFull(*slider, produceDuration)) CleanedByPlayer();
}

void CleanBlendShapeController::CleanedByPlayer()
{
    isCleaned = true;
    Report();
    ShowFinished();
    Vibration::Vibrate(1);
    Events::HappenEvent.Raise(kCleanedHappening);
    Events::WeeklyQuestUpdateEvent.Raise(weeklyQuestSo, 1);
    // A routine of its own, so the zone's routine has ended and a new trip's
    // dirt can be started while the coins still fly.
    StartRoutine(PlayerPayOut());
}

engine::Routine CleanBlendShapeController::PlayerPayOut()
{
    co_await engine::WaitSeconds(kAfterCleanSeconds);
    co_await Cleaning::PayCoins(this, money, transform().position(), Cleaning::CoinCount(moneyAmount));
    // A new trip may have dirtied the patch during the pay-out; shrinking it then would hide fresh
    // dirt.
    if (isCleaned) engine::ScaleTo(transform(), 0.0f, kScaleSeconds);
}

void CleanBlendShapeController::ShowFinished()
{
    if (cleanParticle) cleanParticle->Play();
    ScaleBar(0.0f);
    if (interactionArea) engine::ScaleTo(*interactionArea, 0.0f, kScaleSeconds);
    if (pufEffect) pufEffect->Play();
}

void CleanBlendShapeController::Report()
{
    if (_cleanAreaController) _cleanAreaController->MessCleaned(this);
}

// ---- A hired cleaner ----

engine::Routine CleanBlendShapeController::WorkerStartedWorking(engine::SmallFunction<void()> cleanerController)
{
    return WorkerCleaning(this, std::move(cleanerController));
}

// Runs on the cleaner, so every step checks that the patch still exists.
engine::Routine CleanBlendShapeController::WorkerCleaning(CleanBlendShapeController* patch,
                                                          engine::SmallFunction<void()> sendHome)
{
    const engine::Ref<CleanBlendShapeController> self(patch);
    // Set at the start of the work, so an entering player can no longer begin on this patch;
    // workerOn_ keeps the bar up if the player walks out.
    self->isCleaned = true;
    self->workerOn_ = true;
    self->OpenBar();
    co_await engine::WaitSeconds(kScaleSeconds);
    if (!self) co_return;
    engine::SmallFunction<void(float)> fade = self->DirtFader();
    const auto always = [] { return true; };
    co_await Cleaning::FillBar(self->slider.get(), self->produceDuration, std::move(fade), always);
    if (!self) co_return;
    self->workerOn_ = false;
    self->ShowFinished();
    // The cleaner is released at a full bar, while this routine still has to shrink the patch and
    // report it.
    if (sendHome) sendHome();
    co_await engine::WaitSeconds(kAfterCleanSeconds);
    if (!self) co_return;
    engine::ScaleTo(self->transform(), 0.0f, kScaleSeconds);
    co_await engine::WaitSeconds(kWorkerReportSeconds);
    // The area hears of it 0.5 + 2.0 = 2.5 s after the bar is full.
    if (self) self->Report();
}

}  // namespace game
