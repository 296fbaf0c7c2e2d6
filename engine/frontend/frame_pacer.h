#pragma once
// Paces frames as the game asks (Device: vSyncCount, targetFrameRate) and
// measures the real time each frame took.
//
// A vSync count above 0 waits that many vertical blanks; with vSync off a
// target frame rate above 0 is kept by waiting; -1 leaves it to the
// platform, which on a desktop is the screen's refresh rate. The wait also
// covers drivers that ignore the swap interval (a virtual display).
#include <cstdint>

namespace engine {
class Device;
}

namespace engine::frontend {

class Window;

// Seconds one frame should last, from the game's settings and the screen's rate.
double FrameInterval(int vSyncCount, int targetFrameRate, int refreshRate);

class FramePacer {
public:
    explicit FramePacer(Window& window);

    // Follows the game's settings; call once a frame, before presenting.
    void Apply(const Device& device);
    // Waits out the rest of the frame, then returns the real seconds since the last call.
    double EndFrame();

private:
    Window& window_;
    int vSyncCount_ = -1;
    int targetFrameRate_ = 0;
    double interval_ = 0.0;
    std::uint64_t last_ = 0;
};

}  // namespace engine::frontend
