#pragma once
// Holds its object at one world orientation whatever its parents do.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class RotationLock : public engine::Component {
public:
    glm::vec3 targetRotation{0.0f};

    static void DeclareFields(engine::FieldTable<RotationLock>& f);

protected:
    void Update() override;
};

}  // namespace game
