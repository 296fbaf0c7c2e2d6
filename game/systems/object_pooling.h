#pragma once
// Fixed-size pools of passengers, collectibles and money bills, all made when
// the pool wakes and parked far away. A list entry means the object is idle;
// a taker removes it while in use and it (or its taker) puts it back.
#include <vector>

#include "engine/content/content.h"
#include "engine/core/component.h"
#include "game/controllers/collectible_controller.h"
#include "game/money_animation.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

struct CollectiblePool {
    engine::Template collectibleTemplate;
    int poolCount = 0;
    std::vector<engine::Ref<CollectibleController>> _collectibleControllers;

    static void DeclareFields(engine::FieldTable<CollectiblePool>& f);
};

class ObjectPooling : public engine::Component {
public:
    static inline engine::Ref<ObjectPooling> instance;
    // Bills allowed for beyond the piles' visible limits: those flying to
    // the player after a pick-up and those jumping onto a pile.
    static constexpr int kBillsInFlight = 40;

    static constexpr glm::vec3 kDefaultWaitPosition{800.0f, 800.0f, 800.0f};

    // Where idle pooled objects wait, far from the hub.
    glm::vec3 objectWaitPosition = kDefaultWaitPosition;
    std::vector<engine::Template> clientTemplates;
    int poolCount = 0;
    engine::Template moneyTemplate;
    int moneyPoolCount = 0;
    std::vector<CollectiblePool> collectiblePool;
    std::vector<engine::Ref<CollectibleController>> moneyIconList;
    std::vector<engine::Ref<MoneyAnimation>> moneyAnimationList;
    std::vector<engine::Ref<RegisterClientController>> clientList;

    glm::vec3 GetWaitPosition() const { return objectWaitPosition; }
    // The one place every parked object goes: the pool's, or the default without a pool.
    static glm::vec3 ParkingPosition() { return instance ? instance->objectWaitPosition : kDefaultWaitPosition; }
    // Every passenger the pool made, idle or out on the road.
    const std::vector<engine::Ref<RegisterClientController>>& ownedClients() const { return ownedClients_; }
    size_t ownedClientCount() const { return ownedClients_.size(); }
    size_t idleClientCount() const;

    static void DeclareFields(engine::FieldTable<ObjectPooling>& f);
    std::string Validate() const override;

protected:
    void Wake() override;

private:
    std::string ValidateBills() const;
    void CreateClients();
    void CreateCollectibles();
    void CreateMoney();

    std::vector<engine::Ref<RegisterClientController>> ownedClients_;
};

// Takes the first idle entry of a pool list; none when the list is empty.
template <class T>
T* TakeFirst(std::vector<engine::Ref<T>>& list)
{
    while (!list.empty()) {
        T* front = list.front().get();
        list.erase(list.begin());
        if (front) return front;
    }
    return nullptr;
}

}  // namespace game
