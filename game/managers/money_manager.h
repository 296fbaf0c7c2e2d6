#pragma once
// A money pile of one service point.
#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace game {

class MoneyManager : public engine::Component {
public:
    int moneyAmount = 0;
    int baseMoney = 0;

    // The pay-out routine; the paying service point runs it as its own.
    engine::Routine MoneyEarned(engine::Transform& spawnPoint);
};

}  // namespace game
