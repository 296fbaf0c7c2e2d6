#pragma once
// A pooled money bill: lies on a pile, or flies to the player when the pile
// is picked up and credits one unit of money on arrival.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MoneyManager;

class MoneyAnimation : public engine::Component {
public:
    // Flies to `player` (may be none), credits one unit, then goes back to the bill pool.
    // The pile is told of the credit so its stored amount stays exact.
    void MoneyCollectedAnimation(engine::Transform* player, MoneyManager* pile);

    // Parks the bill far away under the pool object, unrotated.
    void Park();
    // Back to rest scale and into the pool's idle list.
    void Rejoin();

    static constexpr float kRestScale = 0.7f;

private:
    engine::Routine Flight(engine::Transform* playerTransform, MoneyManager* owningPile);
};

}  // namespace game
