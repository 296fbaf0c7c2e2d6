/*
 * Sends reward icons flying from around this object to a target. Each public animation method
 * packs icon templates, counts and a target into a Flight and hands it to the Icons routine, which
 * launches one icon per frame. Launch takes a parked icon or instantiates one, then chains its
 * pop, its flight and a timed return. Returned icons wait in a separate idle list per template,
 * from which later launches draw first.
 */
#include "game/purchase_animation_controller.h"

#include "engine/content/component_registry.h"
#include "engine/math/random.h"
#include "engine/tweens/sequence.h"
#include "engine/tweens/transform_tweens.h"

namespace game {

REGISTER_COMPONENT(PurchaseAnimationController);

void PurchaseAnimationController::DeclareFields(engine::FieldTable<PurchaseAnimationController>& f)
{
    f("moneyIcon", &PurchaseAnimationController::moneyIcon);
    f("ticketIcon", &PurchaseAnimationController::ticketIcon);
    f("xpIcon", &PurchaseAnimationController::xpIcon);
    f("target", &PurchaseAnimationController::target);
    f("targetPiggyBank", &PurchaseAnimationController::targetPiggyBank);
    f("targetXP", &PurchaseAnimationController::targetXP);
}

void PurchaseAnimationController::DeclareMethods(engine::MethodTable<PurchaseAnimationController>& m)
{
    m("PiggyBankAnimation", &PurchaseAnimationController::PiggyBankAnimation);
    m("ProgressBarLevelUp", &PurchaseAnimationController::ProgressBarLevelUp);
}

std::string PurchaseAnimationController::Validate() const
{
    // Launch copies a target's local position into an icon's local move. That is the right spot
    // only when both share this object as their parent, so deeper descendants are refused too.
    for (const auto* to : {&target, &targetPiggyBank, &targetXP})
        if (!*to || (*to)->parent() != &transform())
            return "target, targetPiggyBank and targetXP must be children of the reward icons' object";
    if (!moneyIcon.valid() || !ticketIcon.valid() || !xpIcon.valid())
        return "the reward icons need moneyIcon, ticketIcon and xpIcon templates";
    return {};
}

void PurchaseAnimationController::Wake()
{
    // The first controller to wake keeps the role; a later one stays alive but does not replace it
    // while the first exists.
    if (!instance) instance.Reset(this);
}

void PurchaseAnimationController::PurchaseAnimationMoney(int amount)
{
    StartRoutine(Icons(this, {&moneyIcon, amount, nullptr, 0, target}));
}

void PurchaseAnimationController::PurchaseAnimationTicket(int amount)
{
    StartRoutine(Icons(this, {&ticketIcon, amount, nullptr, 0, target}));
}

void PurchaseAnimationController::PurchaseAnimationTicketAndMoney(int amountTicket, int amountMoney)
{
    StartRoutine(Icons(this, {&ticketIcon, amountTicket, &moneyIcon, amountMoney, target}));
}

void PurchaseAnimationController::PiggyBankAnimation()
{
    StartRoutine(Icons(this, {&ticketIcon, 1, &moneyIcon, 1, targetPiggyBank}));
}

void PurchaseAnimationController::ProgressBarLevelUp(int count)
{
    StartRoutine(Icons(this, {&xpIcon, count, nullptr, 0, targetXP}));
}

// The whole first group goes before the second: 2 tickets and 3 money icons take five launches on
// five successive frames. A count of zero or less launches nothing, which is how single-kind
// flights leave the second template null without it being dereferenced.
engine::Routine PurchaseAnimationController::Icons(PurchaseAnimationController* hud, Flight flight)
{
    for (int i = 0; i < flight.firstCount; ++i) {
        hud->Launch(*flight.first, flight.to);
        co_await engine::NextFrame();
    }
    for (int i = 0; i < flight.secondCount; ++i) {
        hud->Launch(*flight.second, flight.to);
        co_await engine::NextFrame();
    }
}

// Pops the icon in, then flies it to the target and parks it; an icon whose
// target is gone parks at once, one whose HUD is gone goes with it.
void PurchaseAnimationController::Launch(const engine::Template& icon, const engine::Ref<engine::Transform>& to)
{
    auto& random = engine().Get<engine::Random>();
    engine::Object* made = TakeIcon(icon);
    if (!made) return;
    const float x = random.Range(-kSpread, kSpread);
    const float y = random.Range(-kSpread, kSpread);
    made->transform().SetLocalPosition({x, y, 0.0f});
    // A reused icon comes back at the scale its last flight left, so it is reset to zero for the
    // pop to show again.
    made->transform().SetLocalScale(glm::vec3(0.0f));
    // The callbacks run after this call has returned, when the icon, target or controller may be
    // gone, so they hold refs and test them.
    const engine::Ref<engine::Object> flying(made);
    const engine::Ref<PurchaseAnimationController> hud(this);
    const engine::Template* kind = &icon;
    engine::ScaleTo(made->transform(), 1.0f, random.Range(kPopMin, kPopMax)).OnComplete([flying, to, hud, kind] {
        engine::Object* o = flying.get();
        if (!o) return;
        // The target is read when the pop ends, so a move during the pop is followed but one
        // during the flight is not.
        const engine::Transform* goal = to.get();
        if (!goal) {
            Finish(hud.get(), *o, *kind);
            return;
        }
        engine::LocalMoveTo(o->transform(), goal->localPosition(), kFlightTime);
        // The delay counts from the start of the flight and runs as its own sequence, not as the
        // move's completion, hence the second check that the icon still exists.
        engine::MakeSequence().AppendInterval(kDestroyAfterFlightStarts).AppendCallback([flying, hud, kind] {
            if (engine::Object* arrived = flying.get()) Finish(hud.get(), *arrived, *kind);
        });
    });
}

void PurchaseAnimationController::Finish(PurchaseAnimationController* hud, engine::Object& made,
                                         const engine::Template& icon)
{
    // The template is a member of the controller, so it is passed on only while the controller
    // exists.
    if (hud) hud->Park(made, icon);
    else engine::Destroy(&made);
}

// A parked icon of the kind, shown on top of the others, or a new one.
engine::Object* PurchaseAnimationController::TakeIcon(const engine::Template& icon)
{
    Idle* idle = IdleOf(icon);
    // Entries are popped before they are tested, so icons destroyed while parked drop out of the
    // list. With [A, destroyed], the dead entry is discarded and A is returned; an emptied list
    // falls through to a new icon.
    while (idle && !idle->empty()) {
        engine::Object* parked = idle->back().get();
        idle->pop_back();
        if (!parked) continue;
        parked->transform().SetAsLastSibling();
        parked->SetActive(true);
        return parked;
    }
    return engine().Get<engine::Content>().Instantiate(icon, &transform());
}

PurchaseAnimationController::Idle* PurchaseAnimationController::IdleOf(const engine::Template& icon)
{
    // Kinds are told apart by address, not by content, so callers must pass the member template
    // itself. A copy would find no list: its icons would be created anew each time and destroyed
    // in Park.
    if (&icon == &moneyIcon) return &idleMoney_;
    if (&icon == &ticketIcon) return &idleTickets_;
    if (&icon == &xpIcon) return &idleXp_;
    return nullptr;
}

void PurchaseAnimationController::Park(engine::Object& made, const engine::Template& icon)
{
    Idle* idle = IdleOf(icon);
    if (!idle) {
        engine::Destroy(&made);
        return;
    }
    // The return timer is separate from the move, so any tween still running is stopped here;
    // otherwise it could drag the icon during its next flight.
    engine::KillTweensOf(&made.transform());
    made.SetActive(false);
    idle->emplace_back(&made);
}

}  // namespace game
