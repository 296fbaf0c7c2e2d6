/*
 * Walks the passenger to its target, then runs a routine that starts the taxi's departure, pauses,
 * and shrinks the passenger before switching it to EmptyState.
 */
#include "game/systems/register_client/client_get_in_taxi_state.h"

#include "engine/tweens/transform_tweens.h"
#include "game/systems/register_client/register_client_controller.h"
#include "game/systems/taxi/taxi_register_controller.h"

namespace game {

void ClientGetInTaxiState::EnterState(RegisterClientController& client)
{
    SetAgentOn(true);
    SetBool(ClientAnimation::Walk, true);
    StartSettle(client);
    if (client.target && agent) agent->GoTo(client.target->position());
}

void ClientGetInTaxiState::Update(RegisterClientController& client)
{
    // TakeArrival clears its flag on success, so the routine starts once per walk although Update
    // may run on during the pause and the shrink.
    if (TakeArrival()) client.StartRoutine(GetInTaxi(client));
}

engine::Routine ClientGetInTaxiState::GetInTaxi(RegisterClientController& client)
{
    if (TaxiRegisterController* stand = TaxiRegisterController::instance.get()) stand->StartDeparture();
    co_await engine::WaitSeconds(kBoardPauseSeconds);
    // The switch waits for the tween to end, about 0.2 + 0.3 = 0.5 s after arrival, so the shrink
    // plays out first.
    engine::ScaleTo(client.transform(), 0.0f, kShrinkSeconds).OnComplete([&client] {
        client.SwitchState(client.EmptyState);
    });
}

}  // namespace game
