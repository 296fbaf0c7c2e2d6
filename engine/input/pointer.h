#pragma once
// Where the mouse pointer is, in window pixels (y down), and the window's
// size. The window's event handling keeps it; a headless run has no pointer.
#include <glm/glm.hpp>

#include "engine/core/service.h"

namespace engine {

class Pointer : public Service {
public:
    explicit Pointer(Engine& engine) : Service(engine) {}

    void MoveTo(glm::vec2 windowPoint)
    {
        position_ = windowPoint;
        present_ = true;
    }
    void SetWindowSize(glm::vec2 size) { windowSize_ = size; }

    bool present() const { return present_; }
    glm::vec2 position() const { return position_; }
    glm::vec2 windowSize() const { return windowSize_; }

private:
    glm::vec2 position_{0.0f};
    glm::vec2 windowSize_{0.0f};
    bool present_ = false;
};

}  // namespace engine
