#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, and Dear ImGui
// bound to both. Portrait by default, shrunk to fit a smaller screen.
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine::frontend {

struct WindowSettings {
    glm::ivec2 size{540, 960};
    std::string title = "Concourse";
};

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when a window can be opened here (a display is there).
bool DisplayAvailable();

class Window {
public:
    // Throws WindowError when no window or context can be had.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    // In window units, which the UI and pointer use.
    glm::ivec2 size() const;
    glm::ivec2 framebufferSize() const;
    // Frames per second the screen refreshes at (60 when it does not say).
    int refreshRate() const;
    // 0 swaps at once; N waits N vertical blanks. False when the driver refuses.
    bool SetSwapInterval(int interval);
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::frontend
