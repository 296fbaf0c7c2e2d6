/*
 * Switches a passenger off while it is parked in the pool and back on when it leaves; the exit
 * also decides where it appears.
 */
#include "game/systems/register_client/client_empty_state.h"

#include "game/managers/data_manager.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

namespace {
constexpr float kParkedEpsilon = 0.01f;
}

void ClientEmptyState::EnterState(RegisterClientController& client)
{
    SetAgentOn(false);
    SetAnimatorOn(false);
    client.ResetData();
}

void ClientEmptyState::ExitState(RegisterClientController& client)
{
    const ObjectPooling* pool = ObjectPooling::instance.get();
    const DataManager* data = DataManager::instance.get();
    // Uses a tolerance instead of equality: closer than 0.01 units to the wait position counts as
    // parked, and without a pool nobody does.
    const bool parked = pool && glm::distance(client.transform().position(), pool->GetWaitPosition()) < kParkedEpsilon;
    if (parked && data && data->clientPos) client.transform().SetPosition(data->clientPos->position());
    client.ShowBody(true);
    SetAnimatorOn(true);
}

}  // namespace game
