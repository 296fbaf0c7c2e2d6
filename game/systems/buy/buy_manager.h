#pragma once
// The parent of every buy zone: numbers its zones by child index before any
// of them wakes (so each has its own save key) and holds the effect played
// where a zone opens.
#include "engine/animation/particle_effect.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class BuyManager : public engine::Component {
public:
    // The last manager to wake.
    static inline engine::Ref<BuyManager> Instance;

    engine::Ref<engine::ParticleEffect> openParticle;

    // Moves the opening effect to `position` and plays it; nothing without one.
    void PlayOpening(const glm::vec3& position) const;

    static void DeclareFields(engine::FieldTable<BuyManager>& f);

protected:
    void Wake() override;
};

}  // namespace game
