#include "game/report/report.h"
#include "game/systems/object_pooling.h"

namespace game {

namespace {

template <class T>
int CountPooled(const engine::Transform& pool)
{
    int count = 0;
    for (const engine::Transform* child : pool.children()) count += child->object().GetComponent<T>() ? 1 : 0;
    return count;
}

// Pooled objects of each kind, in use or idle; passengers as the pool owns
// them (they leave its object while they ride), and those parked idle.
void WritePools(nlohmann::json& report)
{
    const ObjectPooling* pools = ObjectPooling::instance.get();
    if (!pools) {
        report["pools"] = {{"clients", 0}, {"idleClients", 0}, {"bills", 0}, {"collectibles", 0}};
        return;
    }
    const engine::Transform& t = pools->transform();
    report["pools"] = {{"clients", pools->ownedClientCount()},
                       {"idleClients", pools->idleClientCount()},
                       {"bills", CountPooled<MoneyAnimation>(t)},
                       {"collectibles", CountPooled<CollectibleController>(t)}};
}

const ReportSection section(&WritePools);

}  // namespace

}  // namespace game
