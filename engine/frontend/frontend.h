#pragma once
// The windowed front-end of one engine: it opens the window, draws the scene
// and the UI each frame, turns pointer and touch input into the on-screen
// stick and widget presses and the arrow keys and W, A, S, D into the stick,
// and paces frames. Game code never sees it.
//
// A frame:  HandleEvents() → engine.Step(dt) → Draw() → [Screenshot()] → Present() gives the next dt.
#include <filesystem>

#include "engine/device/link_opener.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/frame_builder.h"
#include "engine/frontend/frame_pacer.h"
#include "engine/frontend/key_stick.h"
#include "engine/frontend/scene_renderer.h"
#include "engine/frontend/window.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {
class Engine;
enum class WindowKey;
}

namespace engine::frontend {

class Frontend {
public:
    // Throws WindowError when no window can be opened.
    Frontend(Engine& engine, const WindowSettings& settings = {});
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Takes the pending window events; false once the player closed the
    // window or pressed Escape with no panel open to close.
    bool HandleEvents();
    // Draws the engine's current state into the back buffer; widget clicks
    // reach the UI model here.
    void Draw();
    // A PNG of the frame just drawn.
    bool Screenshot(const std::filesystem::path& file) const;
    // Shows the frame and waits out its time; returns the real seconds it took.
    double Present();

private:
    bool Handle(const SDL_Event& event);
    bool HandleKey(const SDL_KeyboardEvent& key);
    void PointerDown(int pointer, glm::vec2 at);
    void PointerUp(int pointer);
    // An input script's click or key, queued as the window's own event.
    void SendClick(glm::vec2 at);
    void SendKey(WindowKey key, bool down);

    Engine& engine_;
    Window window_;
    SceneRenderer scene_;
    FrameBuilder frame_;
    FramePacer pacer_;
    FloatingStick stick_;
    KeyStick keys_;
    LinkOpener links_;
};

}  // namespace engine::frontend
