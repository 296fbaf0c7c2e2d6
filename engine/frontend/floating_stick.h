#pragma once
// The floating stick of phone games: it appears where a pointer goes down,
// its knob follows the drag up to its radius, and letting go centres it.
// One pointer at a time holds it; window pixels, y down.
#include <glm/glm.hpp>

namespace engine {
class Joystick;
}

namespace engine::frontend {

class FloatingStick {
public:
    static constexpr int kMousePointer = -1;

    FloatingStick(Joystick& joystick, float radiusPixels) : joystick_(joystick), radius_(radiusPixels) {}

    void Press(int pointer, glm::vec2 at);
    void Drag(int pointer, glm::vec2 to);
    void Lift(int pointer);

    bool held() const { return held_; }
    glm::vec2 origin() const { return origin_; }
    glm::vec2 knob() const;
    float radius() const { return radius_; }
    void SetRadius(float radiusPixels) { radius_ = radiusPixels; }

private:
    Joystick& joystick_;
    float radius_;
    bool held_ = false;
    int pointer_ = kMousePointer;
    glm::vec2 origin_{0.0f};
    glm::vec2 offset_{0.0f};
};

}  // namespace engine::frontend
