#pragma once
// Pulses its object's scale to `targetScale` and back, half a second each
// way, for as long as it is enabled; disabled, the object gets back the
// scale it had when the pulse began and every tween on it stops.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class ScaleControl : public engine::Component {
public:
    static constexpr float kHalfPulseSeconds = 0.5f;

    float targetScale = 1.0f;

    glm::vec3 initialScale() const { return initialScale_; }

    static void DeclareFields(engine::FieldTable<ScaleControl>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::vec3 initialScale_{1.0f};
};

}  // namespace game
