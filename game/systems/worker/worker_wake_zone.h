#pragma once
// The always-on wake volume of a hiring spot: it stays live while the hire
// zone is off, so the player can still reach a sleeping worker.
#include "engine/core/component.h"

namespace game {

class WorkerWakeZone : public engine::Component {
public:
    void TriggerEnter(engine::Collider& body) override;
    std::string Validate() const override;
};

}  // namespace game
