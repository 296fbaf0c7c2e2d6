#pragma once
// A small world object of one collectible kind: a coin, a payment icon or a
// piece of carried goods. When it starts it runs the collect behaviour its
// scene data names; other components run its remaining behaviours.
#include <array>

#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "game/utilities/shared_types.h"

namespace game {

// What a collectible does when it starts. Templates that wait for a caller
// (pooled goods, payment icons, service-point coins) must be Null.
enum class CollectibleCollectType { Null = 0, PlayerHand = 1, AnimationToPlayer = 2 };

class CollectibleController : public engine::Component {
public:
    CollectibleType _collectibleType = CollectibleType::Money;
    CollectibleCollectType _collectibleCollectType = CollectibleCollectType::Null;
    // Range of the absolute world height the pop throws it to.
    float minForce = 2.0f;
    float maxForce = 4.0f;
    // Euler degrees of the spin, drawn when the pop ends.
    glm::vec3 rotPos{0.0f};

    // Jumps into the player's hand and joins the carried stack.
    void CollectPlayerHand();
    // Pop, spin, chase the player, credit one unit; the object stays where the chase ends.
    engine::Routine CollectAnimationToPlayer();
    // The same flight, crediting one money only for a Money coin, then destroyed.
    // Service points run it on their own component.
    engine::Routine CollectAnimationToPlayerCleaning();
    // The same for a coin taken from a pool: it goes back there instead.
    engine::Routine CollectPooledAnimationToPlayerCleaning();
    // Jumps onto target, then parks with the pool (payment icons).
    void MovementToBuyPoint(engine::Transform& target);
    // Back into the last pool of its kind (or the first pool), parked.
    void ResetCollectible();
    CollectibleType CheckCollectibleType() const { return _collectibleType; }

    static void DeclareFields(engine::FieldTable<CollectibleController>& f);
    std::string Validate() const override;

protected:
    void Start() override;

private:
    static engine::Routine PopAndChase(CollectibleController* coin);
    static engine::Routine PopChaseCredit(CollectibleController* coin);
    static engine::Routine PopChaseCleaning(CollectibleController* coin, bool backToPool);
    void Pop();
    engine::Routine Spin(float duration);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::CollectibleCollectType> {
    static constexpr std::array names{"Null", "PlayerHand", "AnimationToPlayer"};
};
}  // namespace engine
