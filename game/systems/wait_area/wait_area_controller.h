#pragma once
// One seat block of the waiting hall. Every 0.2 s it gives a free seat to
// the first standing passenger; the vehicle frees seats as it boards.
#include <deque>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/component.h"
#include "game/systems/register_client/client_list.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/wait_area/seat_lists.h"

namespace game {

class WaitAreaManager;

class WaitAreaController : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.75f;
    static constexpr float kFirstSeatingSeconds = 1.0f;
    static constexpr float kSeatingPeriod = 0.2f;

    // Free seats, first out first; a freed seat goes to the back. Queues
    // that move on take and drop blocks as they go: the block pool's.
    std::deque<engine::Ref<engine::Transform>, engine::PoolAllocator<engine::Ref<engine::Transform>>> emptySeats;
    // Passengers given a seat here (walking to it or seated), in that order.
    ClientList clients;
    // Seat groups; only the first is used.
    std::vector<SeatLists> seatTransforms;

    // Takes the block's first passenger and frees its seat; none when empty.
    RegisterClientController* GetSittingClients();
    bool IsSeatEmpty() const { return clients.empty(); }
    // When the block's first passenger was given its seat (game time); only
    // meaningful while the block holds someone.
    double FirstSeatedAt() const { return seatedAt_.empty() ? 0.0 : seatedAt_.front(); }
    // Seats given and passengers taken from them by the vehicle, this run.
    int seatsGiven() const { return seatsGiven_; }
    int boardedFromSeats() const { return boardedFromSeats_; }
    // The seating step.
    void GetSeatTarget();
    void ClientArrived(RegisterClientController* client);

    static void DeclareFields(engine::FieldTable<WaitAreaController>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    void JoinHall();

    engine::Ref<WaitAreaManager> _waitAreaManager;
    // Beside `clients`: when each was given its seat.
    std::deque<double, engine::PoolAllocator<double>> seatedAt_;
    int seatsGiven_ = 0;
    int boardedFromSeats_ = 0;
};

}  // namespace game
