#pragma once
// A picture on a canvas (or in the world), with a fill amount for radial and
// bar fills. Until there are pictures the sprite is a name drawn as a
// coloured rectangle.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Image : public Component {
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;
    bool worldSpace = false;
};

}  // namespace engine
