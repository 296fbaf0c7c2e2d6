#pragma once
// Frame time. dt is clamped to kMaxDeltaTime, then scaled; unscaled time runs
// on while the game is paused.

namespace engine {

struct FrameTime {
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    // An advertisement covers the screen, or the app is in the background.
    bool paused = false;
    long long frameCount = 0;

    float effectiveScale() const { return paused ? 0.0f : timeScale; }
};

}  // namespace engine
