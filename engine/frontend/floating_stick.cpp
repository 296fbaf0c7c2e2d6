/*
 * Turns one pointer's press, drag and lift into joystick values, measured from where the press
 * landed. Drags and lifts from other pointers are ignored.
 */
#include "engine/frontend/floating_stick.h"

#include "engine/input/joystick.h"

namespace engine::frontend {

void FloatingStick::Press(int pointer, glm::vec2 at)
{
    // A second finger can't steal the stick or move its origin.
    if (held_) return;
    held_ = true;
    pointer_ = pointer;
    origin_ = at;
    offset_ = glm::vec2(0.0f);
    joystick_.Set(glm::vec2(0.0f));
}

void FloatingStick::Drag(int pointer, glm::vec2 to)
{
    if (!held_ || pointer != pointer_) return;
    offset_ = to - origin_;
    const float length = glm::length(offset_);
    // With radius 100, a drag of (300, 400) has length 500 and shrinks to (60, 80), so the
    // joystick gets (0.6, -0.8).
    if (length > radius_) offset_ *= radius_ / length;
    // Screen y grows downwards; the stick's y is forward.
    joystick_.Set(glm::vec2(offset_.x, -offset_.y) / radius_);
}

void FloatingStick::Lift(int pointer)
{
    if (!held_ || pointer != pointer_) return;
    held_ = false;
    offset_ = glm::vec2(0.0f);
    joystick_.Release();
}

glm::vec2 FloatingStick::knob() const { return origin_ + offset_; }

}  // namespace engine::frontend
