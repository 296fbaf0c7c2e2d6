#include "game/systems/wait_area/wait_area_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/math/random.h"
#include "game/systems/wait_area/wait_area_controller.h"

namespace game {

REGISTER_COMPONENT(WaitAreaManager);

void WaitAreaManager::DeclareFields(engine::FieldTable<WaitAreaManager>& f)
{
    f("areaBorders", &WaitAreaManager::areaBorders);
}

std::string WaitAreaManager::Validate() const
{
    if (areaBorders.size() < 2 || !areaBorders[0] || !areaBorders[1])
        return "the hall needs two area borders (opposite corners of the standing area)";
    return {};
}

glm::vec3 WaitAreaManager::GetTarget(RegisterClientController& client)
{
    AddClient(waitingClients, client);
    const glm::vec3 a = areaBorders[0]->position();
    const glm::vec3 b = areaBorders[1]->position();
    auto& random = engine().Get<engine::Random>();
    // Range wants its bounds in order; the corners may come either way round.
    const float x = random.Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float z = random.Range(std::min(a.z, b.z), std::max(a.z, b.z));
    return {x, 0.0f, z};
}

bool WaitAreaManager::IsThereAnyClient() const
{
    const bool anySeated = std::any_of(_waitAreaControllers.begin(), _waitAreaControllers.end(),
                                       [](const auto& block) { return block && !block->IsSeatEmpty(); });
    return anySeated || !waitingClients.empty();
}

// The longest seated across every block: a block refills a freed seat within
// a seating step, so taking from the first non-empty block would leave the
// others seated for good.
RegisterClientController* WaitAreaManager::GetClientForTrain()
{
    WaitAreaController* longest = nullptr;
    for (const auto& block : _waitAreaControllers)
        if (block && !block->IsSeatEmpty() && (!longest || block->FirstSeatedAt() < longest->FirstSeatedAt()))
            longest = block.get();
    if (longest) return longest->GetSittingClients();
    while (!waitingClients.empty()) {
        RegisterClientController* first = waitingClients.front().get();
        waitingClients.erase(waitingClients.begin());
        if (first) return first;
    }
    return nullptr;
}

void WaitAreaManager::AddWaitAreaList(WaitAreaController& block) { _waitAreaControllers.emplace_back(&block); }

void WaitAreaManager::ClientLeftAngry(RegisterClientController& client)
{
    RemoveClient(waitingClients, client);
    ++leftAngry_;
}

}  // namespace game
