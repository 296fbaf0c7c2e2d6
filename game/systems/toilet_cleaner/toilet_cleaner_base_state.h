#pragma once
// One state of the hired toilet cleaner.
#include "game/systems/worker/walker_state.h"

namespace game {

class ToiletCleanerController;

class ToiletCleanerBaseState : public WalkerState<ToiletCleanerController> {
public:
    static constexpr float kSettleSeconds = AgentSettle::kSeconds;

protected:
    // `flag` turns true 0.2 s from now, so a fresh destination has time to settle.
    void StartSettle(ToiletCleanerController& host, bool& flag);

private:
    AgentSettle settle_;
};

}  // namespace game
