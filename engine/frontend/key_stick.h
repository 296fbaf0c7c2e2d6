#pragma once
// The stick on the keyboard: the arrow keys and W, A, S, D push it (a
// diagonal no faster than a straight push) and letting go of the last one
// centres it. The pointer's floating stick comes first: while it is held the
// keys leave the stick alone.
#include <array>
#include <glm/glm.hpp>

namespace engine {
class Joystick;
}

namespace engine::frontend {

class KeyStick {
public:
    // Each direction has two keys, an arrow and a letter.
    enum class Key { Up, Down, Left, Right, W, S, A, D };

    explicit KeyStick(Joystick& joystick) : joystick_(joystick) {}

    void Set(Key key, bool down, bool pointerHeld);
    // Every key up, as when the window loses the keyboard.
    void ReleaseAll(bool pointerHeld);
    // Pushes the stick for the keys held, once the pointer has let it go.
    void Apply(bool pointerHeld);
    glm::vec2 axes() const;

private:
    bool Down(Key key) const { return down_[static_cast<size_t>(key)]; }

    Joystick& joystick_;
    std::array<bool, 8> down_{};
    // The keys, not the pointer or a script, are holding the stick.
    bool holding_ = false;
};

}  // namespace engine::frontend
