/*
 * Joins SDL, ImGui and OpenGL to one engine. Polled events go to ImGui first and then to the
 * pointer, the keyboard or one of the two stick sources, which share the engine's Joystick; the
 * floating stick outranks the keys. Scripted clicks and keys are pushed into SDL's queue and so
 * take the same path as real ones. Drawing builds the frame inside an ImGui frame, renders the
 * scene and lays the UI over it, and presenting swaps and measures the time for the next step.
 */
#include "engine/frontend/frontend.h"

#include <SDL.h>
#include <optional>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/ads/ad_card.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/frontend/screenshot.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/input/window_input.h"
#include "engine/ui/modal_panel.h"

namespace engine::frontend {

namespace {

// The stick's reach, as a share of the window's width.
constexpr float kStickRadiusShare = 0.12f;

float StickRadius(glm::ivec2 windowSize) { return kStickRadiusShare * static_cast<float>(windowSize.x); }

// Maps by scancode, the key's physical place, so W, A, S, D keep their shape on other keyboard
// layouts.
std::optional<KeyStick::Key> StickKeyOf(SDL_Scancode code)
{
    switch (code) {
    case SDL_SCANCODE_UP: return KeyStick::Key::Up;
    case SDL_SCANCODE_DOWN: return KeyStick::Key::Down;
    case SDL_SCANCODE_LEFT: return KeyStick::Key::Left;
    case SDL_SCANCODE_RIGHT: return KeyStick::Key::Right;
    case SDL_SCANCODE_W: return KeyStick::Key::W;
    case SDL_SCANCODE_S: return KeyStick::Key::S;
    case SDL_SCANCODE_A: return KeyStick::Key::A;
    case SDL_SCANCODE_D: return KeyStick::Key::D;
    default: return std::nullopt;
    }
}

SDL_Scancode ScancodeOf(WindowKey key)
{
    switch (key) {
    case WindowKey::Escape: return SDL_SCANCODE_ESCAPE;
    case WindowKey::Up: return SDL_SCANCODE_UP;
    case WindowKey::Down: return SDL_SCANCODE_DOWN;
    case WindowKey::Left: return SDL_SCANCODE_LEFT;
    case WindowKey::Right: return SDL_SCANCODE_RIGHT;
    case WindowKey::W: return SDL_SCANCODE_W;
    case WindowKey::A: return SDL_SCANCODE_A;
    case WindowKey::S: return SDL_SCANCODE_S;
    case WindowKey::D: return SDL_SCANCODE_D;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

// Members are initialised in declaration order, so the window exists before the pacer and the
// stick that use it. The handlers set below capture this object, which is why it can't be copied
// and why the destructor has to take them back.
Frontend::Frontend(Engine& engine, const WindowSettings& settings)
    : engine_(engine),
      window_(settings),
      pacer_(window_),
      stick_(engine.Get<Joystick>(), StickRadius(window_.size())),
      keys_(engine.Get<Joystick>())
{
    // Script clicks and keys arrive as the window's own events.
    engine_.Get<WindowInput>().SetHandlers(
        {[this](glm::vec2 at) { SendClick(at); }, [this](WindowKey key, bool down) { SendKey(key, down); }});
    // Links open in the desktop's browser, started without a shell.
    engine_.Get<Device>().SetUrlHandler([this](const std::string& url) {
        // A refused address or a handler that fails to start leaves a log line and nothing more.
        if (!links_.Open(url)) engine_.Get<Device>().Log("Could not open the address " + url);
    });
    // Full-screen ads cover the game with a card until it is closed.
    engine_.Get<ads::AdService>().SetPresenter(std::make_unique<ads::CardPresenter>(engine_));
}

// The engine is held by reference and outlives this object, so callbacks into it must go. The body
// runs before the members are destroyed, so the handlers are gone while the window and links still
// exist.
Frontend::~Frontend()
{
    engine_.Get<WindowInput>().SetHandlers({});
    engine_.Get<Device>().SetUrlHandler(nullptr);
    engine_.Get<ads::AdService>().SetPresenter(nullptr);
}

bool Frontend::HandleEvents()
{
    links_.Reap();
    // Refreshed ahead of the events, so pointer moves handled below meet the current window size.
    engine_.Get<Pointer>().SetWindowSize(glm::vec2(window_.size()));
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Handle stands on the left so that it still runs after a quit event. The queue is emptied
        // either way, and one false is enough to make the result false.
        running = Handle(event) && running;
    }
    return running;
}

bool Frontend::Handle(const SDL_Event& e)
{
    const glm::vec2 windowSize(window_.size());
    switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(e.key);
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The mouse is lifted first, so held() afterwards reports only a finger. With no
            // finger down, ReleaseAll can then centre a stick the keys were pushing.
            stick_.Lift(FloatingStick::kMousePointer);
            keys_.ReleaseAll(stick_.held());
        }
        // The reach follows the width: a window 1000 wide gives a radius of 120.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) stick_.SetRadius(StickRadius(window_.size()));
        return true;
    // Touches also arrive as mouse events; those are left to the finger events.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            PointerDown(FloatingStick::kMousePointer, {e.button.x, e.button.y});
        return true;
    case SDL_MOUSEMOTION:
        // The engine's pointer also follows the mouse events SDL makes from touches; the stick
        // skips them because the finger events drive it.
        engine_.Get<Pointer>().MoveTo({e.motion.x, e.motion.y});
        if (e.motion.which != SDL_TOUCH_MOUSEID) stick_.Drag(FloatingStick::kMousePointer, {e.motion.x, e.motion.y});
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            PointerUp(FloatingStick::kMousePointer);
        return true;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, so (0.5, 0.25) in 800 by 600
        // becomes (400, 150), the same units as the mouse.
        PointerDown(static_cast<int>(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize);
        return true;
    case SDL_FINGERMOTION:
        stick_.Drag(static_cast<int>(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize);
        return true;
    case SDL_FINGERUP: PointerUp(static_cast<int>(e.tfinger.fingerId)); return true;
    default: return true;
    }
}

bool Frontend::HandleKey(const SDL_KeyboardEvent& key)
{
    // Auto-repeat would otherwise turn one held key into many letter presses or close several
    // panels in a row.
    if (key.repeat != 0) return true;
    const bool down = key.type == SDL_KEYDOWN;
    // Both directions of the key matter to the stick; the letters and Escape below act on the way
    // down only.
    if (const auto stickKey = StickKeyOf(key.keysym.scancode)) keys_.Set(*stickKey, down, stick_.held());
    if (!down) return true;
    const SDL_Keycode sym = key.keysym.sym;
    // SDL's letter keycodes equal lower-case ASCII, so the cast yields 'a' to 'z'. Unlike the
    // stick keys, these follow the keyboard layout.
    if (sym >= SDLK_a && sym <= SDLK_z) engine_.Get<Keyboard>().Press(static_cast<char>(sym));
    // Escape closes the topmost panel; with none open it quits.
    if (sym == SDLK_ESCAPE) return engine_.Get<ModalPanels>().CloseTopmost();
    return true;
}

// The test uses the layout from the last Draw, which is what the player was looking at. A blocked
// press leaves the stick unheld, so that pointer's later drag and lift do nothing to it.
void Frontend::PointerDown(int pointer, glm::vec2 at)
{
    // Widgets take the pointer first.
    if (!frame_.layout().BlocksPointer(at)) stick_.Press(pointer, at);
}

void Frontend::PointerUp(int pointer)
{
    // Lifting comes first: Apply would otherwise see the stick as held and leave the keys without
    // effect until the next key event.
    stick_.Lift(pointer);
    // Keys still held take the stick back.
    keys_.Apply(stick_.held());
}

void Frontend::SendClick(glm::vec2 at)
{
    // The pointer really moves there, as ImGui reads it from the desktop.
    SDL_WarpMouseInWindow(window_.handle(), static_cast<int>(at.x), static_cast<int>(at.y));
    // Zeroing leaves the mouse id at 0, not SDL_TOUCH_MOUSEID, so Handle accepts the click as a
    // real mouse button. SDL copies the event on push, which lets one variable serve for both
    // press and release.
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(window_.handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Only queues the event; the stick, the keyboard and the panels react when HandleEvents polls it.
// The zeroed repeat field gets it past the auto-repeat filter.
void Frontend::SendKey(WindowKey key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_.handle());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = ScancodeOf(key);
    // HandleKey reads the scancode for the stick and the keycode for letters and Escape, so both
    // are filled in.
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
}

// The order is fixed: both backends prepare their frame before ImGui::NewFrame, widgets are built
// before ImGui::Render, and the scene is drawn before the UI so that the UI ends up on top. Layout
// works in window units and the scene in framebuffer pixels, which can differ on high-density
// screens.
void Frontend::Draw()
{
    const glm::vec2 windowSize(window_.size());
    const glm::ivec2 framebuffer = window_.framebufferSize();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_.Build(engine_, windowSize, stick_);
    ImGui::Render();
    scene_.Draw(frame_.drawList(), frame_.camera().setup, framebuffer, frame_.camera().background);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Belongs between Draw and Present, because OpenGL leaves the back buffer's content undefined
// after a swap.
bool Frontend::Screenshot(const std::filesystem::path& file) const
{
    return WriteScreenshot(file, window_.framebufferSize());
}

double Frontend::Present()
{
    // Settings are applied before the swap so that a changed swap interval counts for this frame.
    // EndFrame follows the swap, so time spent blocked in it is part of the measured frame.
    pacer_.Apply(engine_.Get<Device>());
    window_.Swap();
    return pacer_.EndFrame();
}

}  // namespace engine::frontend
