/*
 * Plays a bill's pickup as one timed routine: a random delay, a rise with a tumble, then a
 * shrinking chase after the player. The money event is raised on a timer rather than on contact,
 * and the pile is told right after it. The bill is then parked out of sight and joins the pool's
 * idle list later, so it is not offered for reuse in between.
 */
#include "game/money_animation.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/tweens/transform_tweens.h"
#include "game/managers/money_manager.h"
#include "game/systems/object_pooling.h"
#include "game/utilities/events.h"
#include "game/utilities/helper.h"

namespace game {

REGISTER_COMPONENT(MoneyAnimation);

namespace {

constexpr float kMaxStartDelay = 0.3f;
constexpr float kRise = 3.0f;
constexpr float kRiseTime = 0.3f;
constexpr float kTumbleTime = 0.5f;
constexpr float kHover = 0.4f;
constexpr float kShrinkTime = 1.0f;
constexpr float kChaseTime = 0.25f;
constexpr float kArrival = 0.3f;
constexpr float kShrinkEnd = 1.0f;

glm::vec3 RandomTumble(engine::Random& random)
{
    return {static_cast<float>(random.Range(-90, 90)), static_cast<float>(random.Range(-90, 90)),
            static_cast<float>(random.Range(-90, 90))};
}

}  // namespace

void MoneyAnimation::MoneyCollectedAnimation(engine::Transform* player, MoneyManager* pile)
{
    StartRoutine(Flight(player, pile));
}

engine::Routine MoneyAnimation::Flight(engine::Transform* playerTransform, MoneyManager* owningPile)
{
    // The player or the pile may be destroyed during the waits, so both are held as refs and
    // tested again at use. Without a player the chase is skipped, but the money is still credited.
    const engine::Ref<engine::Transform> player(playerTransform);
    const engine::Ref<MoneyManager> pile(owningPile);
    engine::Random& random = engine().Get<engine::Random>();
    co_await engine::WaitSeconds(random.Range(0.0f, kMaxStartDelay));

    engine::Transform& self = transform();
    engine::MoveTo(self, self.position() + glm::vec3(0.0f, kRise, 0.0f), kRiseTime);
    engine::RotateTo(self, RandomTumble(random), kTumbleTime);
    co_await engine::WaitSeconds(kHover);

    // Counted from the rise, the shrink runs from 0.4 to 1.4 seconds and the chase from 0.4 to
    // 0.65. Parking at 0.7 follows the rise, tumble and chase, so none of them moves the parked
    // bill; rejoining at 1.7 follows the shrink.
    StartRoutine(Helper::ScaleChanger(&self, self.localScale(), glm::vec3(0.0f), kShrinkTime));
    if (player) StartRoutine(Helper::MovetoMovingObject(&self, player, kChaseTime));
    co_await engine::WaitSeconds(kArrival);

    Events::AddCollectibleEvent.Raise(CollectibleType::Money, 1);
    if (pile) pile->BillCredited();
    Park();
    // Idle only once the shrink has ended, so a quick reuse never shrinks on a new pile.
    co_await engine::WaitSeconds(kShrinkEnd);
    Rejoin();
}

void MoneyAnimation::Park()
{
    // Without a pool the bill keeps its current parent but still moves to the parking position.
    ObjectPooling* pool = ObjectPooling::instance.get();
    if (pool) transform().SetParent(&pool->transform(), true);
    transform().SetPosition(ObjectPooling::ParkingPosition());
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void MoneyAnimation::Rejoin()
{
    transform().SetLocalScale(glm::vec3(kRestScale));
    // Appends without looking for an existing entry, so call this once per flight.
    if (ObjectPooling* pool = ObjectPooling::instance.get()) pool->moneyAnimationList.emplace_back(this);
}

}  // namespace game
