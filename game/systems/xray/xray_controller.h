#pragma once
// The x-ray check: the second desk on a passenger's road. It scans the
// earliest arrival of its queue while the waiting hall has room, runs the
// passenger's bag along the conveyor meanwhile, and sends the passenger to
// a standing place in the hall.
#include "engine/ui/text.h"
#include "game/systems/register/service_desk.h"

namespace game {

class WaitAreaManager;

class XrayController : public ServiceDesk {
public:
    static constexpr float kBagDropSeconds = 0.2f;
    static constexpr float kBagRestSeconds = 0.5f;
    static constexpr float kWorkerBeltFactor = 1.5f;

    engine::Ref<engine::Text> countText;
    // The conveyor: the carrier `bagPos` rides from start to end.
    engine::Ref<engine::Transform> animStartPos;
    engine::Ref<engine::Transform> animEndPos;
    engine::Ref<engine::Transform> bagPos;

    bool IsFull() const { return IsQueueFull(); }
    // Joins the x-ray queue; the register sends the passenger to the slot returned.
    engine::Transform* GetTarget(RegisterClientController& client) { return Join(client); }
    // Scans the earliest arrival; false when nobody has arrived.
    bool SendClientToInside();

    static void DeclareFields(engine::FieldTable<XrayController>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    bool CanServe() override;
    bool Serve() override { return SendClientToInside(); }
    bool PausesBeforeCycle() const override { return true; }
    void OnFillStarting(bool byWorker) override;
    void OnArrival() override { RefreshCount(); }

private:
    // The hall, looked up until it is known; none counts as full.
    WaitAreaManager* Hall();
    void RefreshCount();
    engine::Routine BagAnimation(RegisterClientController& client, bool byWorker);

    engine::Ref<WaitAreaManager> _waitAreaManager;
};

}  // namespace game
