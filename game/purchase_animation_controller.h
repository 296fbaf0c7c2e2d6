#pragma once
// The HUD's reward icons: a handful of money, ticket or experience icons pop
// up near the middle of the screen, one a frame, and fly to a counter. Visual
// only: callers credit the wallet themselves. The targets are children of
// this component's transform, so their local positions share the icons' frame.
// An icon that has arrived waits hidden for the next flight of its kind.
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"

namespace game {

class PurchaseAnimationController : public engine::Component {
public:
    // The first controller to wake.
    static inline engine::Ref<PurchaseAnimationController> instance;

    static constexpr float kSpread = 150.0f;
    static constexpr float kPopMin = 0.2f;
    static constexpr float kPopMax = 0.4f;
    static constexpr float kFlightTime = 0.5f;
    static constexpr double kDestroyAfterFlightStarts = 0.51;

    engine::Template moneyIcon;
    engine::Template ticketIcon;
    engine::Template xpIcon;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> targetPiggyBank;
    engine::Ref<engine::Transform> targetXP;

    void PurchaseAnimationMoney(int amount);
    void PurchaseAnimationTicket(int amount);
    void PurchaseAnimationTicketAndMoney(int amountTicket, int amountMoney);
    void PiggyBankAnimation();
    void ProgressBarLevelUp(int count);

    static void DeclareFields(engine::FieldTable<PurchaseAnimationController>& f);
    static void DeclareMethods(engine::MethodTable<PurchaseAnimationController>& m);
    std::string Validate() const override;

protected:
    void Wake() override;

private:
    struct Flight {
        const engine::Template* first = nullptr;
        int firstCount = 0;
        const engine::Template* second = nullptr;
        int secondCount = 0;
        engine::Ref<engine::Transform> to;
    };
    using Idle = std::vector<engine::Ref<engine::Object>>;

    static engine::Routine Icons(PurchaseAnimationController* hud, Flight flight);
    void Launch(const engine::Template& icon, const engine::Ref<engine::Transform>& to);
    engine::Object* TakeIcon(const engine::Template& icon);
    Idle* IdleOf(const engine::Template& icon);
    // Parks the icon, or destroys it when its HUD is gone.
    static void Finish(PurchaseAnimationController* hud, engine::Object& made, const engine::Template& icon);
    void Park(engine::Object& made, const engine::Template& icon);

    Idle idleMoney_;
    Idle idleTickets_;
    Idle idleXp_;
};

}  // namespace game
