#pragma once
// A text label, on a canvas or in the world.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    // Drawn at its transform's position in the world, facing the camera.
    bool worldSpace = false;
    // A sprite drawn just before the text, as tall as a letter ("" for none).
    std::string icon;

private:
    friend struct TextFields;
    std::string text_;
};

}  // namespace engine
