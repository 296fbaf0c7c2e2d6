#pragma once
// The money-bag prop beside a money offer: it plays while the player is near.
#include "engine/animation/animator.h"
#include "engine/core/component.h"

namespace game {

class MoneyBagAnimControl : public engine::Component {
public:
    static constexpr const char* kPlay = "Play";

    engine::Ref<engine::Animator> animator;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void Play(engine::Collider& other, bool on) const;
};

}  // namespace game
