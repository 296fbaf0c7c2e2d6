#pragma once
// Lists of passengers, as the stations keep them.
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace game {

class RegisterClientController;
using ClientList = std::vector<engine::Ref<RegisterClientController>>;

inline bool Contains(const ClientList& list, const RegisterClientController* client)
{
    return std::find(list.begin(), list.end(), client) != list.end();
}

// Adds the passenger at the back. A full list makes room for the whole pool
// at once, so stations' lists stop growing after their first passenger.
void AddClient(ClientList& list, RegisterClientController& client);

// Takes the passenger off the list; false when it was not on it.
inline bool RemoveClient(ClientList& list, const RegisterClientController& client)
{
    const auto it = std::find(list.begin(), list.end(), &client);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace game
