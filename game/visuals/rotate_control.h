#pragma once
// Spins its object about its local axes at `rotate` degrees per second.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class RotateControl : public engine::Component {
public:
    glm::vec3 rotate{0.0f};

    static void DeclareFields(engine::FieldTable<RotateControl>& f);

protected:
    void Update() override;

private:
    // The angles last written: read back from the rotation they turn by a
    // half turn at times, so adding goes on from these while nothing else turns the object.
    glm::vec3 angles_{0.0f};
    glm::quat written_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
