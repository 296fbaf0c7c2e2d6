#pragma once
// What an input script does through the window, as a player's mouse and keys
// would: a click at a window position (pixels, y down), a key going down or
// up. The window turns them into its own events, so they take the same path
// as a real click or key press. A headless run has no window to take them.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <utility>

#include "engine/core/service.h"

namespace engine {

enum class WindowKey { Escape, Up, Down, Left, Right, W, A, S, D };
inline constexpr std::array kWindowKeyNames{"Escape", "Up", "Down", "Left", "Right", "W", "A", "S", "D"};

class WindowInput : public Service {
public:
    using Service::Service;

    struct Handlers {
        std::function<void(glm::vec2 windowPoint)> click;
        std::function<void(WindowKey key, bool down)> key;
    };
    // The window's; empty handlers when it closes.
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    // False when there is no window.
    bool Click(glm::vec2 windowPoint) const
    {
        if (!handlers_.click) return false;
        handlers_.click(windowPoint);
        return true;
    }
    bool Key(WindowKey key, bool down) const
    {
        if (!handlers_.key) return false;
        handlers_.key(key, down);
        return true;
    }

private:
    Handlers handlers_;
};

}  // namespace engine
