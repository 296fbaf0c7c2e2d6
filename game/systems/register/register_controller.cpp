/*
 * Feeds passengers into the check-in queue and passes them on to the x-ray. After the desk has
 * grown in, timed calls to CreateClient move idle passengers from the pool into free queue slots.
 * The service cycle of ServiceDesk then calls SendClientToOut, which takes the front passenger
 * out, sends it on, has it pay and closes the gap.
 */
#include "game/systems/register/register_controller.h"

#include "engine/content/component_registry.h"
#include "engine/math/random.h"
#include "game/systems/xray/xray_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(RegisterController);

namespace {
const std::string kCheckInHappening = "event.registerclient";
}  // namespace

void RegisterController::DeclareFields(engine::FieldTable<RegisterController>& f)
{
    DeclareDeskFields(f, "interactionSquare");
    f("clientCreateDuration", &RegisterController::clientCreateDuration);
    f("xrayController", &RegisterController::xrayController);
    f("weeklyQuestSo", &RegisterController::weeklyQuestSo);
}

// Without its x-ray the register would check nobody in, ever.
std::string RegisterController::Validate() const
{
    if (std::string problem = ValidateDesk(); !problem.empty()) return problem;
    if (!xrayController) return "the register needs its xrayController (where checked-in passengers go)";
    return {};
}

void RegisterController::Start()
{
    _objectPooling = ObjectPooling::instance;
    _moneyManager.Reset(FindMoneyPile());
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    // Spawning waits for the end of the grow animation, so no passenger is sent to the desk before
    // that.
    GrowIn(0.0f, [this] { StartSpawning(); });
}

void RegisterController::StartSpawning()
{
    CreateClient();
    // With four in the burst, the first passenger comes at once and the others after 0.3, 0.6 and
    // 0.9 seconds.
    for (int i = 1; i < kBurstCount; ++i) CallAfter(kBurstGapSeconds * static_cast<float>(i), [this] { CreateClient(); });
    CallEvery(kFirstRepeatSeconds, clientCreateDuration, [this] { CreateClient(); });
}

void RegisterController::CreateClient()
{
    ObjectPooling* pool = _objectPooling.get();
    if (IsQueueFull() || !pool) return;
    // Idle entries whose passenger is gone are dropped on the way.
    auto& idle = pool->clientList;
    while (!idle.empty()) {
        const int pick = engine().Get<engine::Random>().Range(0, static_cast<int>(idle.size()));
        RegisterClientController* client = idle[static_cast<size_t>(pick)].get();
        // Erased before the null test, so each pass shortens the list and the loop ends even if
        // all entries are gone.
        idle.erase(idle.begin() + pick);
        if (!client) continue;
        // Read before AddClient, the queue's size is the index of the first free slot: with two
        // queued, the newcomer gets slot 2.
        client->target.Reset(clientOrderTransforms[clients.size()].get());
        client->SwitchState(client->ClientMovingToTargetState);
        AddClient(clients, *client);
        return;
    }
}

bool RegisterController::XrayFull() const
{
    const XrayController* xray = xrayController.get();
    return !xray || !xray->isLive() || xray->IsFull();
}

bool RegisterController::SendClientToOut()
{
    // A passenger is in clients from joining but in waitingClients only after arriving. XrayFull
    // also covers a missing x-ray, so xrayController can be dereferenced below.
    if (clients.empty() || waitingClients.empty() || XrayFull()) return false;
    Events::WeeklyQuestUpdateEvent.Raise(weeklyQuestSo, 1);
    RegisterClientController* client = clients.front().get();
    if (!client) return false;
    Dequeue(*client);
    client->SetTarget(xrayController->GetTarget(*client), client->ClientMovingToTargetState);
    Events::HappenEvent.Raise(kCheckInHappening);
    PayFor(*client);
    CountServed();
    // Runs after Dequeue, when the indexes in clients already match the new places.
    MoveQueueUp();
    return true;
}

}  // namespace game
