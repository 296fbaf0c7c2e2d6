#pragma once
// The root of a screen UI: its RectTransform children are laid out in canvas
// units against the reference resolution.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    int sortOrder = 0;
};

}  // namespace engine
