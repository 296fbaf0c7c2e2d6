/*
 * Stores the stick's axes for readers: longer input shrinks to length one, so (3, 4) becomes (0.6,
 * 0.8).
 */
#include "engine/input/joystick.h"

#include <cmath>

namespace engine {

void Joystick::Set(glm::vec2 axes)
{
    if (!std::isfinite(axes.x) || !std::isfinite(axes.y)) axes = glm::vec2(0.0f);
    const float length = glm::length(axes);
    axes_ = length > 1.0f ? axes / length : axes;
    held_ = true;
}

void Joystick::Release()
{
    axes_ = glm::vec2(0.0f);
    held_ = false;
}

}  // namespace engine
