/*
 * Appends a passenger, first growing the list's storage if it is full.
 */
#include "game/systems/register_client/client_list.h"

#include "game/systems/object_pooling.h"

namespace game {

void AddClient(ClientList& list, RegisterClientController& client)
{
    if (list.size() == list.capacity()) {
        const ObjectPooling* pool = ObjectPooling::instance.get();
        const size_t passengers = pool ? pool->ownedClientCount() : 0;
        // An empty list with 40 pooled passengers reserves 40; without a pool, 2 * 0 + 1 = 1.
        list.reserve(std::max(passengers, 2 * list.size() + 1));
    }
    list.emplace_back(&client);
}

}  // namespace game
