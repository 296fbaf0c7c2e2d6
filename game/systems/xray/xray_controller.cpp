/*
 * Runs the x-ray desk on top of ServiceDesk: it decides when a passenger can be served, starts the
 * bag's ride as a fill begins, and moves the served passenger on to the waiting hall. CanServe and
 * SendClientToInside both work on the front of waitingClients and reach the hall through Hall().
 * The count text is rewritten at start, on arrivals and after each passenger served.
 */
#include "game/systems/xray/xray_controller.h"

#include "engine/content/component_registry.h"
#include "game/systems/wait_area/wait_area_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(XrayController);

namespace {
constexpr float kGrowFrom = 0.01f;
}

void XrayController::DeclareFields(engine::FieldTable<XrayController>& f)
{
    DeclareDeskFields(f, "interactSquare");
    f("countText", &XrayController::countText);
    f("animStartPos", &XrayController::animStartPos);
    f("animEndPos", &XrayController::animEndPos);
    f("bagPos", &XrayController::bagPos);
}

std::string XrayController::Validate() const
{
    if (!animStartPos || !animEndPos || !bagPos) return "the conveyor needs animStartPos, animEndPos and bagPos";
    return ValidateDesk();
}

void XrayController::Start()
{
    _moneyManager.Reset(FindMoneyPile());
    GrowIn(kGrowFrom, [this] { _waitAreaManager = WaitAreaManager::Instance; });
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    RefreshCount();
}

WaitAreaManager* XrayController::Hall()
{
    // Covers calls made before the GrowIn callback in Start has set the hall, and a hall that
    // appears later.
    if (!_waitAreaManager) _waitAreaManager = WaitAreaManager::Instance;
    return _waitAreaManager.get();
}

bool XrayController::CanServe()
{
    const WaitAreaManager* hall = Hall();
    return !waitingClients.empty() && hall && !hall->IsFull();
}

bool XrayController::SendClientToInside()
{
    WaitAreaManager* hall = Hall();
    // Room in the hall is not tested here but in CanServe. A false return leaves the queue and the
    // payment untouched.
    if (waitingClients.empty() || !hall) return false;
    // The pointer is taken before Dequeue, because the front of the queue may be someone else
    // afterwards.
    RegisterClientController* client = waitingClients.front().get();
    if (!client) return false;
    PayFor(*client);
    Dequeue(*client);
    client->SetVectorTarget(hall->GetTarget(*client), client->ClientMovingToTargetState);
    CountServed();
    RefreshCount();
    MoveQueueUp();
    return true;
}

void XrayController::RefreshCount()
{
    if (countText) countText->SetText(std::to_string(waitingClients.size()) + "/" + std::to_string(slotCount()));
}

void XrayController::OnFillStarting(bool byWorker)
{
    RegisterClientController* first = waitingClients.empty() ? nullptr : waitingClients.front().get();
    // BagAnimation reads the bag without a check of its own, so a passenger without one must be
    // turned away here.
    if (first && first->isBagOn && first->bag) StartRoutine(BagAnimation(*first, byWorker));
}

}  // namespace game
