/*
 * Creates the pooled objects as children of the pool's own object and keeps a reference to each.
 * Collectibles and bills start at objectWaitPosition and go straight into the lists takers draw
 * from, while passengers are recorded here only as owned. No pool grows after Wake, so validation
 * compares the number of bills with what the money piles in the scene can show.
 */
#include "game/systems/object_pooling.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/managers/money_manager.h"
#include "game/systems/waiting_template_check.h"

namespace game {

// Wakes before the player and before any passenger resets itself.
REGISTER_COMPONENT_ORDERED(ObjectPooling, -50);

namespace {
// glm::quat takes w first, so this is the identity rotation.
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
}

void CollectiblePool::DeclareFields(engine::FieldTable<CollectiblePool>& f)
{
    f("collectibleTemplate", &CollectiblePool::collectibleTemplate);
    f("poolCount", &CollectiblePool::poolCount);
}

void ObjectPooling::DeclareFields(engine::FieldTable<ObjectPooling>& f)
{
    f("objectWaitPosition", &ObjectPooling::objectWaitPosition);
    f("clientTemplates", &ObjectPooling::clientTemplates);
    f("poolCount", &ObjectPooling::poolCount);
    f("moneyTemplate", &ObjectPooling::moneyTemplate);
    f("moneyPoolCount", &ObjectPooling::moneyPoolCount);
    f("collectiblePool", &ObjectPooling::collectiblePool);
}

std::string ObjectPooling::Validate() const
{
    // The first problem found is returned; the bill count is compared last, once the simple field
    // checks have passed.
    if (poolCount < 0 || moneyPoolCount < 0) return "pool counts cannot be negative";
    if (moneyPoolCount > 0 && !moneyTemplate.valid()) return "moneyPoolCount needs a moneyTemplate";
    for (const CollectiblePool& pool : collectiblePool)
        if (pool.poolCount > 0 && !pool.collectibleTemplate.valid()) return "a collectible pool needs its template";
    for (const CollectiblePool& pool : collectiblePool)
        if (std::string problem = CheckWaitsForCaller(pool.collectibleTemplate); !problem.empty())
            return problem;
    return ValidateBills();
}

// Every pile in the pool's part of the scene may show its limit at once
// while a pick-up's bills are still flying back; a pool short of that would
// lay units without bills.
std::string ObjectPooling::ValidateBills() const
{
    // Climbs to the topmost ancestor, so piles anywhere under the same root count, not just those
    // below the pool.
    const engine::Transform* root = &transform();
    while (root->parent()) root = root->parent();
    int needed = 0;
    // A negative limit counts as 0 and so cannot offset another pile's need. Piles of 30 and 50
    // need 80, plus 40 in flight makes 120: a moneyPoolCount of 119 is refused and 120 passes.
    for (const MoneyManager* pile : root->object().GetComponentsInChildren<MoneyManager>(true))
        needed += std::max(pile->maximumMoneyCount, 0);
    // Without piles to fill there is no minimum, not even the bills in flight.
    if (needed == 0) return {};
    needed += kBillsInFlight;
    if (moneyPoolCount >= needed) return {};
    return "moneyPoolCount " + std::to_string(moneyPoolCount) + " is below the " + std::to_string(needed) +
           " bills the money piles can show (their maximumMoneyCount) plus " + std::to_string(kBillsInFlight) +
           " in flight";
}

void ObjectPooling::Wake()
{
    // Set before anything is created, so an object that looks for the pool while it is being made
    // finds it, and ParkingPosition gives this pool's position.
    instance.Reset(this);
    CreateClients();
    CreateCollectibles();
    CreateMoney();
}

void ObjectPooling::CreateClients()
{
    // No templates: no passengers (rather than a modulo by zero).
    if (clientTemplates.empty()) return;
    auto& content = engine().Get<engine::Content>();
    for (int i = 0; i < poolCount; ++i) {
        // Templates are used in turn: 7 passengers from 3 templates take 0, 1, 2, 0, 1, 2, 0, so
        // the earlier ones get the extra copies. No wait position is passed here, unlike for
        // collectibles and bills.
        engine::Object* o = content.Instantiate(clientTemplates[static_cast<size_t>(i) % clientTemplates.size()],
                                                &transform());
        // An object without a RegisterClientController is not recorded, so ownedClientCount can be
        // lower than poolCount.
        if (auto* client = o ? o->GetComponent<RegisterClientController>() : nullptr) ownedClients_.emplace_back(client);
    }
}

// Counts references that still point to a passenger; the plain list size would include entries
// whose object is gone.
size_t ObjectPooling::idleClientCount() const
{
    return static_cast<size_t>(
        std::count_if(clientList.begin(), clientList.end(), [](const auto& c) { return static_cast<bool>(c); }));
}

void ObjectPooling::CreateCollectibles()
{
    auto& content = engine().Get<engine::Content>();
    for (CollectiblePool& pool : collectiblePool)
        for (int i = 0; i < pool.poolCount; ++i) {
            engine::Object* o = content.Instantiate(pool.collectibleTemplate, objectWaitPosition, kNoRotation, &transform());
            // Each pool entry keeps its own idle list, so takers choose the kind by choosing the
            // entry.
            pool._collectibleControllers.emplace_back(o->GetComponent<CollectibleController>());
        }
}

void ObjectPooling::CreateMoney()
{
    auto& content = engine().Get<engine::Content>();
    for (int i = 0; i < moneyPoolCount; ++i) {
        // Parented to the pool, which matters to the report: it counts bills among the pool's
        // direct children.
        engine::Object* o = content.Instantiate(moneyTemplate, objectWaitPosition, kNoRotation, &transform());
        moneyAnimationList.emplace_back(o->GetComponent<MoneyAnimation>());
    }
}

}  // namespace game
