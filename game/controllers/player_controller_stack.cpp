// The carried stack of PlayerController: items joining from the hand, the
// stack swaying behind the hand, the MAX marker, hand-overs to the trash and
// the payment icons.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/math/vector_math.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/systems/collectible_pool_kind.h"
#include "game/systems/object_pooling.h"

namespace game {

namespace {

constexpr double kJoinDelay = 0.2;
constexpr double kPoolReturnDelay = 0.3;
constexpr float kMarkerTime = 0.2f;
constexpr float kFollowSmoothTime = 0.03f;
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

glm::vec3 PlayerController::HandPointPosition() const
{
    // The item count is also the index of the next item: with two items held and a spacing of 0.4,
    // the next one lands at 0.8.
    return {0.0f, spaceBetweenItems * static_cast<float>(collectiblesList.size()), 0.0f};
}

void PlayerController::CreatePaymentIcons()
{
    // Needs the pool fetched in Wake. Without a pool or a template no icons exist, and
    // MoneyPayment then shows nothing.
    if (!_pooling || !moneyIconTemplate.valid()) return;
    auto& content = engine().Get<engine::Content>();
    for (int i = 0; i < spawnCount; ++i) {
        engine::Object* icon =
            content.Instantiate(moneyIconTemplate, _pooling->GetWaitPosition(), kNoRotation, &_pooling->transform());
        if (auto* c = icon->GetComponent<CollectibleController>()) _pooling->moneyIconList.emplace_back(c);
    }
}

void PlayerController::AddStackObject(CollectibleController* item)
{
    StartRoutine(JoinStack(item));
}

engine::Routine PlayerController::JoinStack(CollectibleController* joining)
{
    // Held as a Ref across the wait, because the item may be destroyed before it joins; the check
    // after the wait then drops it.
    const engine::Ref<CollectibleController> item(joining);
    SetCarrying(true);
    co_await engine::WaitSeconds(kJoinDelay);
    if (!item) co_return;
    collectiblesList.push_back(item);
    // Again here: the trash may have emptied the stack while this item flew.
    SetCarrying(true);
    // The count includes the item just added, so with a capacity of 5 the fifth item brings up the
    // marker. Nothing here refuses items beyond that.
    if (static_cast<int>(collectiblesList.size()) >= stackSize) ShowMaxMarker();
}

void PlayerController::LateStep() { FollowHand(); }

void PlayerController::FollowHand()
{
    // Destroyed items are dropped first, so the code below can use every entry without a check.
    // This runs even when the stack is not following the hand.
    std::erase_if(collectiblesList, [](const engine::Ref<CollectibleController>& item) { return !item; });
    if (stackMovementCheck || collectiblesList.empty() || !handPoint) return;
    const float dt = engine::DeltaTime();
    engine::Transform& bottom = collectiblesList.front()->transform();
    bottom.SetPosition(handPoint->position());
    bottom.SetRotation(handPoint->rotation());
    const float bottomY = bottom.position().y;
    // One velocity for the whole frame: each item starts from what the one below left.
    glm::vec3 velocity = _desiredMoveDirection * (dt * WalkSpeed());
    // Goes from the bottom up, because each item aims at the x and z its lower neighbour has
    // already reached this frame. That makes the stack trail like a chain, while the height is
    // fixed from the bottom item: with a spacing of 0.4, item 3 aims 1.2 above it.
    for (size_t i = 1; i < collectiblesList.size(); ++i) {
        const glm::vec3 below = collectiblesList[i - 1]->transform().position();
        engine::Transform& item = collectiblesList[i]->transform();
        const glm::vec3 target{below.x, bottomY + spaceBetweenItems * static_cast<float>(i), below.z};
        item.SetPosition(engine::SmoothDamp(item.position(), target, velocity, kFollowSmoothTime, dt));
        item.SetRotation(bottom.rotation());
    }
}

CollectibleController* PlayerController::TakeCollectibleToTrash()
{
    if (collectiblesList.empty()) return nullptr;
    CollectibleController* item = collectiblesList.back().get();
    if (item) item->transform().SetParent(nullptr, true);
    // Compared before the removal: with a capacity of 5, taking the fifth item leaves 4, so the
    // marker has to go.
    if (static_cast<int>(collectiblesList.size()) >= stackSize) HideMaxMarker();
    collectiblesList.pop_back();
    // The caller gets the item at once, while the routine puts it back in its pool after the
    // delay. The caller should therefore not keep using it beyond that time.
    if (item) StartRoutine(ReturnToPool(item));
    if (collectiblesList.empty()) SetCarrying(false);
    return item;
}

engine::Routine PlayerController::ReturnToPool(CollectibleController* leaving)
{
    const engine::Ref<CollectibleController> item(leaving);
    co_await engine::WaitSeconds(kPoolReturnDelay);
    if (!item || !_pooling) co_return;
    for (CollectiblePool& pool : _pooling->collectiblePool) {
        if (PoolKind(pool) != item->CheckCollectibleType()) continue;
        pool._collectibleControllers.push_back(item);
        item->transform().SetPosition(_pooling->GetWaitPosition());
        item->transform().SetParent(&_pooling->transform(), true);
    }
}

CollectibleController* PlayerController::TakeCollectibleToConvertMachine(CollectibleType collectibleType)
{
    // Searches from the bottom and skips destroyed entries. When no item of the kind is held, the
    // result is null and the stack keeps its order.
    const auto found = std::find_if(collectiblesList.begin(), collectiblesList.end(), [collectibleType](const auto& item) {
        return item && item->CheckCollectibleType() == collectibleType;
    });
    CollectibleController* item = nullptr;
    if (found != collectiblesList.end()) {
        item = found->get();
        if (static_cast<int>(collectiblesList.size()) >= stackSize) HideMaxMarker();
        collectiblesList.erase(found);
    }
    if (collectiblesList.empty()) SetCarrying(false);
    else RelayStack();
    return item;
}

void PlayerController::RelayStack()
{
    if (!handPoint) return;
    for (size_t j = 0; j < collectiblesList.size(); ++j) {
        if (!collectiblesList[j]) continue;
        engine::Transform& t = collectiblesList[j]->transform();
        // Parented to the hand just long enough to give the offset in the hand's own space, then
        // detached again, since FollowHand places the items in world space.
        t.SetParent(handPoint.get(), true);
        t.SetLocalPosition({0.0f, spaceBetweenItems * static_cast<float>(j), 0.0f});
        t.SetParent(nullptr, true);
    }
}

void PlayerController::MoneyPayment(engine::Transform& target)
{
    // No icons: the payment goes on without its visual.
    if (!_pooling) return;
    // The icon is taken from the front and put back at the end while it is still flying, so the
    // icons take turns. With 4 icons and a payment every 0.1 s, each one is launched again after
    // 0.4 s.
    CollectibleController* icon = TakeFirst(_pooling->moneyIconList);
    if (!icon) return;
    icon->transform().SetPosition(transform().position());
    icon->MovementToBuyPoint(target);
    _pooling->moneyIconList.emplace_back(icon);
}

void PlayerController::ShowMaxMarker()
{
    if (!max) return;
    engine::Transform& marker = max->transform();
    glm::vec3 p = marker.localPosition();
    // Half a spacing above the slot after the last one within capacity: 0.4 * 5.5 = 2.2 for a
    // capacity of 5, whose top item sits at 1.6. Computed at each showing, so an upgraded capacity
    // moves the marker up.
    p.y = spaceBetweenItems * (static_cast<float>(stackSize) + 0.5f);
    marker.SetLocalPosition(p);
    engine::ScaleTo(marker, 1.0f, kMarkerTime);
}

void PlayerController::HideMaxMarker()
{
    if (max) engine::ScaleTo(max->transform(), 0.0f, kMarkerTime);
}

void PlayerController::SetCarrying(bool carrying)
{
    if (_anim) _anim->SetBool(Carrying, carrying);
}

}  // namespace game
