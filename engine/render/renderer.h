#pragma once
// Something the window draws: a primitive shape of a size and colour at the
// object's transform (its scale applies on top of the size).
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/render/primitive_shape.h"

namespace engine {

class Renderer : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec4 color{1.0f};
    glm::vec3 size{1.0f};
    // Local-space offset of the shape's centre.
    glm::vec3 center{0.0f};

    static void DeclareFields(FieldTable<Renderer>& f);
};

}  // namespace engine
