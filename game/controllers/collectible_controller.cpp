/*
 * Moves one collectible through its collect flight and pays for it. Start picks a behaviour from
 * the scene data; the coin flights are coroutines built on one step, PopAndChase, which throws the
 * coin, waits, then sends it after the player. The two finishing routines await that step and
 * raise the credit event, and the cleaning one also destroys the coin or hands it back to its
 * pool. Another component may run them, so they take the coin as a pointer and test a Ref to it
 * after each wait. The moment of credit rests on fixed waits, not on a tween reporting its end.
 */
#include "game/controllers/collectible_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/systems/collectible_pool_kind.h"
#include "game/systems/object_pooling.h"
#include "game/utilities/events.h"
#include "game/utilities/helper.h"

namespace game {

REGISTER_COMPONENT(CollectibleController);

namespace {

constexpr float kPopSpread = 1.5f;
constexpr float kPopMinTime = 0.2f;
constexpr float kPopMaxTime = 0.4f;
constexpr float kSpinYaw = 1500.0f;
constexpr float kSpinPitch = 500.0f;
// The spin begins when the pop ends, 0.2 to 0.4 s after launch, and so runs until 1.2 to 1.4 s.
// The credit comes at about 0.81 s, which means a pooled coin is still spinning when it goes home
// and has to be stopped.
constexpr float kSpinTime = 1.0f;
// Counted from the start of the pop. It must exceed kPopMaxTime, or the pop tween and the chase
// would both be setting the position.
constexpr double kChaseAfter = 0.5;
constexpr float kChaseTime = 0.3f;
// Slightly longer than kChaseTime, so that the flight is over before the coin is credited and
// removed.
constexpr double kArrivalAfter = 0.31;
constexpr float kHandFlight = 0.2f;
constexpr float kBuyJumpPower = 2.0f;
constexpr float kBuyJumpTime = 0.3f;

}  // namespace

void CollectibleController::DeclareFields(engine::FieldTable<CollectibleController>& f)
{
    f("_collectibleType", &CollectibleController::_collectibleType);
    f("_collectibleCollectType", &CollectibleController::_collectibleCollectType);
    f("minForce", &CollectibleController::minForce);
    f("maxForce", &CollectibleController::maxForce);
}

std::string CollectibleController::Validate() const
{
    // Equal bounds pass and give a fixed pop height.
    return minForce <= maxForce ? std::string() : "minForce cannot exceed maxForce";
}

void CollectibleController::Start()
{
    switch (_collectibleCollectType) {
        case CollectibleCollectType::PlayerHand: CollectPlayerHand(); break;
        case CollectibleCollectType::AnimationToPlayer: StartRoutine(CollectAnimationToPlayer()); break;
        case CollectibleCollectType::Null: break;
    }
}

// Without a player or a hand point the item stays where it is and joins no stack.
void CollectibleController::CollectPlayerHand()
{
    PlayerController* player = PlayerController::Instance.get();
    if (!player || !player->handPoint) return;
    // Both read before this item changes anything.
    const glm::vec3 slot = player->HandPointPosition();
    const bool first = player->IsPlayerFirstItem();
    transform().SetParent(player->handPoint.get(), true);
    StartRoutine(Helper::MovetoPlayerHandWithRising(&transform(), slot, kHandFlight, first));
    Events::AddStackObjectEvent.Raise(this);
}

engine::Routine CollectibleController::CollectAnimationToPlayer()
{
    return PopChaseCredit(this);
}

engine::Routine CollectibleController::CollectAnimationToPlayerCleaning()
{
    return PopChaseCleaning(this, false);
}

engine::Routine CollectibleController::CollectPooledAnimationToPlayerCleaning()
{
    return PopChaseCleaning(this, true);
}

// The cleaning routine runs on another component, so every step checks that
// the coin still exists.
engine::Routine CollectibleController::PopAndChase(CollectibleController* coin)
{
    // The coin must be alive on entry, since Pop is called untested. After a wait only the Ref can
    // tell whether it still is.
    const engine::Ref<CollectibleController> self(coin);
    self->Pop();
    co_await engine::WaitSeconds(kChaseAfter);
    if (!self) co_return;
    // The chase is started on the coin itself, so StopAllRoutines on the coin reaches it. With no
    // player there is no chase, but the wait still runs and the coin is credited where it landed.
    if (PlayerController* player = PlayerController::Instance.get())
        self->StartRoutine(Helper::MovetoMovingObject(&self->transform(), &player->transform(), kChaseTime));
    co_await engine::WaitSeconds(kArrivalAfter);
}

engine::Routine CollectibleController::PopChaseCredit(CollectibleController* coin)
{
    const engine::Ref<CollectibleController> self(coin);
    co_await PopAndChase(coin);
    // PopAndChase gives no sign that it ended early, so the Ref is tested again: a coin destroyed
    // on the way pays nothing.
    if (self) Events::AddCollectibleEvent.Raise(self->_collectibleType, 1);
}

engine::Routine CollectibleController::PopChaseCleaning(CollectibleController* coin, bool backToPool)
{
    const engine::Ref<CollectibleController> self(coin);
    co_await PopAndChase(coin);
    if (!self) co_return;
    if (self->_collectibleType == CollectibleType::Money) Events::AddCollectibleEvent.Raise(CollectibleType::Money, 1);
    if (!backToPool) {
        engine::Destroy(&self->object());
        co_return;
    }
    // Gone from play as a destroyed coin would be: no spin or flight left.
    self->StopAllRoutines();
    // A tween left alive would go on moving the coin after ResetCollectible has parked it.
    engine::KillTweensOf(&self->transform());
    self->ResetCollectible();
}

void CollectibleController::Pop()
{
    engine::Random& random = engine().Get<engine::Random>();
    const glm::vec3 p = transform().position();
    // The landing point is relative to the coin: from x 10 it comes down between 8.5 and 11.5, and
    // likewise on z.
    const float dx = random.Range(-kPopSpread, kPopSpread);
    const float dz = random.Range(-kPopSpread, kPopSpread);
    // An absolute height: coins above it pop downward.
    const float height = random.Range(minForce, maxForce);
    const float duration = random.Range(kPopMinTime, kPopMaxTime);
    engine::MoveTo(transform(), {p.x + dx, height, p.z + dz}, duration)
        .SetEase(engine::Ease::InOutQuart)
        .OnComplete([self = engine::Ref<CollectibleController>(this)] {
            if (!self) return;
            engine::Random& r = self->engine().Get<engine::Random>();
            const float yaw = r.Range(-kSpinYaw, kSpinYaw);
            self->rotPos = {yaw, r.Range(-kSpinPitch, kSpinPitch), 0.0f};
            self->StartRoutine(self->Spin(kSpinTime));
        });
}

// Scales the whole Euler turn by the elapsed fraction: with rotPos.x at 1200 and a quarter of the
// time gone, x stands at 300 degrees. The clamp makes the last pass land exactly on rotPos however
// long the frame was. A duration of zero skips the loop and with it the division.
engine::Routine CollectibleController::Spin(float duration)
{
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::DeltaTime();
        transform().SetRotation(engine::QuatFromEuler(rotPos * engine::Clamp01(elapsed / duration)));
        co_await engine::NextFrame();
    }
}

void CollectibleController::MovementToBuyPoint(engine::Transform& target)
{
    // A relaunched icon drops its old jump, whose end would park it mid-flight.
    engine::KillTweensOf(&transform());
    // The target's position is read at the call, so the icon does not follow a target that moves
    // during the jump.
    engine::JumpTo(transform(), target.position(), kBuyJumpPower, 1, kBuyJumpTime)
        .OnComplete([self = engine::Ref<engine::Transform>(&transform())] {
            if (self) self->SetPosition(ObjectPooling::ParkingPosition());
        });
}

void CollectibleController::ResetCollectible()
{
    ObjectPooling* pooling = ObjectPooling::instance.get();
    if (!pooling) return;
    CollectiblePool* home = nullptr;
    // The loop runs on after a match, so with Money pools at index 0 and 2 a Money coin goes to 2.
    for (CollectiblePool& pool : pooling->collectiblePool)
        if (PoolKind(pool) == _collectibleType) home = &pool;
    if (!home && !pooling->collectiblePool.empty()) home = &pooling->collectiblePool.front();
    // Each call adds an entry, so call this once for each trip out of the pool. If there are no
    // pools at all, the coin is still parked below but listed nowhere.
    if (home) home->_collectibleControllers.emplace_back(this);
    transform().SetParent(&pooling->transform(), true);
    // Scale and angles are relative to the parent, so they are set after the coin has its new one.
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetLocalEulerAngles(glm::vec3(0.0f));
    transform().SetPosition(pooling->GetWaitPosition());
}

}  // namespace game
