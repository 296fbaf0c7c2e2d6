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
    for (const auto* to : {&target, &targetPiggyBank, &targetXP})
        if (!*to || (*to)->parent() != &transform())
            return "target, targetPiggyBank and targetXP must be children of the reward icons' object";
    if (!moneyIcon.valid() || !ticketIcon.valid() || !xpIcon.valid())
        return "the reward icons need moneyIcon, ticketIcon and xpIcon templates";
    return {};
}

void PurchaseAnimationController::Wake()
{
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

// Pops the icon in, then flies it to the target and destroys it; an icon
// whose target or HUD is gone ends quietly.
void PurchaseAnimationController::Launch(const engine::Template& icon, const engine::Ref<engine::Transform>& to)
{
    auto& random = engine().Get<engine::Random>();
    engine::Object* made = engine().Get<engine::Content>().Instantiate(icon, &transform());
    if (!made) return;
    const float x = random.Range(-kSpread, kSpread);
    const float y = random.Range(-kSpread, kSpread);
    made->transform().SetLocalPosition({x, y, 0.0f});
    made->transform().SetLocalScale(glm::vec3(0.0f));
    const engine::Ref<engine::Object> flying(made);
    engine::ScaleTo(made->transform(), 1.0f, random.Range(kPopMin, kPopMax)).OnComplete([flying, to] {
        engine::Object* o = flying.get();
        if (!o) return;
        const engine::Transform* goal = to.get();
        if (!goal) {
            engine::Destroy(o);
            return;
        }
        engine::LocalMoveTo(o->transform(), goal->localPosition(), kFlightTime);
        engine::MakeSequence().AppendInterval(kDestroyAfterFlightStarts).AppendCallback([flying] {
            if (engine::Object* gone = flying.get()) engine::Destroy(gone);
        });
    });
}

}  // namespace game
