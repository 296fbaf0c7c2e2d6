/*
 * Keeps which of eight keys are down and turns them into a push on the shared joystick, unless a
 * pointer holds it. Each change of keys ends in Apply, which must also be called once the pointer
 * lets go.
 */
#include "engine/frontend/key_stick.h"

#include "engine/input/joystick.h"

namespace engine::frontend {

void KeyStick::Set(Key key, bool down, bool pointerHeld)
{
    down_[static_cast<size_t>(key)] = down;
    Apply(pointerHeld);
}

void KeyStick::ReleaseAll(bool pointerHeld)
{
    down_.fill(false);
    Apply(pointerHeld);
}

glm::vec2 KeyStick::axes() const
{
    // Arrow and letter together still count as 1, and opposite directions cancel to 0.
    const auto pushed = [this](Key arrow, Key letter) { return Down(arrow) || Down(letter) ? 1.0f : 0.0f; };
    return {pushed(Key::Right, Key::D) - pushed(Key::Left, Key::A), pushed(Key::Up, Key::W) - pushed(Key::Down, Key::S)};
}

void KeyStick::Apply(bool pointerHeld)
{
    if (pointerHeld) {
        // Giving up the claim means that letting go of the keys later won't centre a stick the
        // pointer moved.
        holding_ = false;
        return;
    }
    const glm::vec2 push = axes();
    if (push != glm::vec2(0.0f)) {
        joystick_.Set(push);
        holding_ = true;
    } else if (holding_) {
        joystick_.Release();
        holding_ = false;
    }
}

}  // namespace engine::frontend
