#include "engine/frontend/window.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace engine::frontend {

namespace {

constexpr int kDefaultRefreshRate = 60;
constexpr const char* kGlslVersion = "#version 330 core";

// The largest size of the wanted shape that fits the usable desktop.
glm::ivec2 FitToScreen(glm::ivec2 wanted)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
    const float shrink = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(wanted.x),
                                   static_cast<float>(usable.h) * 0.95f / static_cast<float>(wanted.y)});
    return glm::max(glm::ivec2(glm::vec2(wanted) * shrink), glm::ivec2(64));
}

bool EnvironmentNames(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL tries every video driver it has, and a Wayland client library with no
// compositor prints its own complaints: only the display systems the
// environment names are tried.
bool PickVideoDriver()
{
    if (EnvironmentNames("SDL_VIDEODRIVER")) return true;
    const bool x11 = EnvironmentNames("DISPLAY");
    const bool wayland = EnvironmentNames("WAYLAND_DISPLAY");
    if (x11 && wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    else if (x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    else if (wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    return x11 || wayland;
}

}  // namespace

bool DisplayAvailable()
{
    if (!PickVideoDriver()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // What a failed start leaves behind goes too.
        SDL_Quit();
        return false;
    }
    // SDL falls back to drivers that draw nowhere; those are no display.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool shown = SDL_GetNumVideoDisplays() > 0 && driver != "offscreen" && driver != "dummy";
    // With a display, the connection stays open for the window: an X server
    // such as Xvfb resets when its last client leaves and refuses the next
    // one for a moment.
    if (!shown) SDL_Quit();
    return shown;
}

Window::Window(const WindowSettings& settings)
{
    if (!PickVideoDriver()) throw WindowError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = FitToScreen(settings.size);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open a window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL 3.3 core context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

Window::~Window()
{
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // All of SDL, so the desktop-bus connection it opened goes too.
    SDL_Quit();
}

glm::ivec2 Window::size() const
{
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::framebufferSize() const
{
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

int Window::refreshRate() const
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kDefaultRefreshRate;
    return mode.refresh_rate;
}

bool Window::SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::frontend
