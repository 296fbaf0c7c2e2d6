#pragma once
// The on-screen stick as an input service. The window's touch or mouse
// handling and headless input scripts hold it; game code reads the axes.
// Axes are clamped to the unit circle, so a diagonal is never faster.
#include <glm/glm.hpp>

#include "engine/core/service.h"

namespace engine {

class Joystick : public Service {
public:
    explicit Joystick(Engine& engine) : Service(engine) {}

    // Holds the stick at x (right) and y (forward).
    void Set(glm::vec2 axes);
    // Lets go: both axes read 0.
    void Release();

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    glm::vec2 axes() const { return axes_; }
    bool isHeld() const { return held_; }

private:
    glm::vec2 axes_{0.0f};
    bool held_ = false;
};

}  // namespace engine
