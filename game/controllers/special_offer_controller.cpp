/*
 * Schedules the offer for each run and uses a stored time to decide whether the panel opens by
 * itself. Start launches the delayed routine and drops an expired time; ten minutes later the
 * routine looks only at whether the key is still there. Opening the panel writes the current UTC
 * time, which a later start measures against.
 */
#include "game/controllers/special_offer_controller.h"

#include "engine/clock/clock.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/utilities/stored_moment.h"

namespace game {

REGISTER_COMPONENT(SpecialOfferController);

void SpecialOfferController::DeclareFields(engine::FieldTable<SpecialOfferController>& f)
{
    f("offerButton", &SpecialOfferController::offerButton);
    f("offerPanel", &SpecialOfferController::offerPanel);
}

void SpecialOfferController::DeclareMethods(engine::MethodTable<SpecialOfferController>& m)
{
    m("ShowPanel", &SpecialOfferController::ShowPanel);
}

void SpecialOfferController::Start()
{
    StartRoutine(ShowLater(this));
    ForgetAnOldShowing();
}

engine::Routine SpecialOfferController::ShowLater(SpecialOfferController* self)
{
    co_await engine::WaitSeconds(kButtonAfter);
    if (self->offerButton) engine::ScaleTo(*self->offerButton, 1.0f, kButtonSeconds);
    // Set even when no offerButton is assigned: it records that the moment was reached.
    self->buttonShown_ = true;
    engine::Engine& engine = self->engine();
    if (engine.Get<engine::Prefs>().HasKey(kShowedKey)) co_return;
    self->ShowPanel(1.0f);
    self->panelOpened_ = true;
    StoreMoment(engine, kShowedKey, engine.Get<engine::Clock>().UtcNow());
}

void SpecialOfferController::ForgetAnOldShowing()
{
    auto& prefs = engine().Get<engine::Prefs>();
    if (!prefs.HasKey(kShowedKey)) return;
    // An unreadable time counts as long past, so the panel opens again and the key is rewritten.
    const auto showed = LoadStoredMoment(engine(), kShowedKey);
    // Age is judged only at start: 25 hours deletes the key, exactly 24 keeps it. A showing 23.9
    // hours old therefore still holds the panel back in this run, although it passes 24 hours
    // before the routine checks.
    if (!showed || HoursBetween(*showed, engine().Get<engine::Clock>().UtcNow()) > kReopenAfterHours)
        prefs.DeleteKey(kShowedKey);
}

void SpecialOfferController::ShowPanel(float scale)
{
    if (offerPanel) engine::ScaleTo(*offerPanel, scale, kPanelSeconds);
}

}  // namespace game
