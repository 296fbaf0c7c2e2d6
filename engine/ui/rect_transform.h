#pragma once
// A UI element's placement on its canvas: an anchored position in canvas
// units and a size. The object's transform scale still applies, which is how
// panels pop open.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform : public Component {
public:
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // Anchor within the parent rectangle, (0,0) bottom left to (1,1) top right.
    glm::vec2 anchor{0.5f, 0.5f};
};

}  // namespace engine
