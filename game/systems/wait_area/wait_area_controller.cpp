/*
 * Grows the seat block in, joins it to the hall, and then on a repeating step moves the first
 * standing passenger of the hall to the first free seat. The lists clients and seatedAt_ run in
 * parallel: seating adds to both and boarding takes the front of both, so their front entries must
 * describe the same passenger. An arrival event switches a passenger of this block to sitting.
 */
#include "game/systems/wait_area/wait_area_controller.h"

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/wait_area/wait_area_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(WaitAreaController);

namespace {
constexpr float kGrowFrom = 0.01f;
}

void WaitAreaController::DeclareFields(engine::FieldTable<WaitAreaController>& f)
{
    f("seatTransforms", &WaitAreaController::seatTransforms);
}

std::string WaitAreaController::Validate() const
{
    if (seatTransforms.empty() || seatTransforms[0].seatTransformList.empty())
        return "a seat block needs seats in its first seat group";
    for (const auto& seat : seatTransforms[0].seatTransformList)
        if (!seat) return "a seat of the first seat group is missing";
    return {};
}

void WaitAreaController::OnEnabled() { Events::ClientArrivedEvent.Add(this, &WaitAreaController::ClientArrived); }

void WaitAreaController::OnDisabled()
{
    Events::ClientArrivedEvent.Remove(this, &WaitAreaController::ClientArrived);
}

void WaitAreaController::Start()
{
    transform().SetLocalScale(glm::vec3(kGrowFrom));
    engine::ScaleTo(transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBounce).OnComplete([this] {
        JoinHall();
    });
    if (!seatTransforms.empty())
        emptySeats.assign(seatTransforms[0].seatTransformList.begin(), seatTransforms[0].seatTransformList.end());
    // The first step is due at 1.0 s, after the 0.75 s growth that looks up the hall. Until a hall
    // is set, GetSeatTarget does nothing.
    CallEvery(kFirstSeatingSeconds, kSeatingPeriod, [this] { GetSeatTarget(); });
}

// A block that grows in while there is no hall stays out of it.
void WaitAreaController::JoinHall()
{
    _waitAreaManager = WaitAreaManager::Instance;
    if (_waitAreaManager) _waitAreaManager->AddWaitAreaList(*this);
}

void WaitAreaController::GetSeatTarget()
{
    WaitAreaManager* hall = _waitAreaManager.get();
    // All three tests come before the erase, so a passenger leaves the standing list only when a
    // seat is free.
    if (!hall || hall->waitingClients.empty() || emptySeats.empty()) return;
    RegisterClientController* client = hall->waitingClients.front().get();
    hall->waitingClients.erase(hall->waitingClients.begin());
    // A dead reference is already off the list here, and its seat stays queued for the next step.
    if (!client) return;
    engine::Transform* seat = emptySeats.front().get();
    emptySeats.pop_front();
    client->SetTarget(seat, client->ClientMovingToTargetState);
    AddClient(clients, *client);
    seatedAt_.push_back(engine().time().time);
    ++seatsGiven_;
}

void WaitAreaController::ClientArrived(RegisterClientController* client)
{
    // The event is not addressed to one block, so each block answers only for passengers on its
    // own list.
    if (Contains(clients, client))
        client->SwitchState(client->ClientSittingState);
}

RegisterClientController* WaitAreaController::GetSittingClients()
{
    if (clients.empty()) return nullptr;
    RegisterClientController* client = clients.front().get();
    clients.erase(clients.begin());
    seatedAt_.pop_front();
    ++boardedFromSeats_;
    // The seat is read back from the passenger's target, so this must happen before the passenger
    // gets a new one.
    if (client) emptySeats.push_back(client->target);
    return client;
}

}  // namespace game
