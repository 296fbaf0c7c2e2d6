#include "engine/frontend/frame_pacer.h"

#include <SDL.h>

#include "engine/device/device.h"
#include "engine/frontend/window.h"

namespace engine::frontend {

namespace {

// Waking a little early and spinning the rest keeps frames even.
constexpr double kSleepMargin = 0.002;
// With the swap waiting for the blank, the timer only catches drivers that
// ignore it, so it must never be the one that waits.
constexpr double kVSyncGuard = 0.9;

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

double FrameInterval(int vSyncCount, int targetFrameRate, int refreshRate)
{
    const double refresh = refreshRate > 0 ? refreshRate : 60;
    if (vSyncCount > 0) return vSyncCount / refresh;
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return 1.0 / refresh;
}

FramePacer::FramePacer(Window& window) : window_(window), last_(SDL_GetPerformanceCounter()) {}

void FramePacer::Apply(const Device& device)
{
    if (device.vSyncCount() == vSyncCount_ && device.targetFrameRate() == targetFrameRate_) return;
    vSyncCount_ = device.vSyncCount();
    targetFrameRate_ = device.targetFrameRate();
    if (!window_.SetSwapInterval(vSyncCount_) && vSyncCount_ > 1) window_.SetSwapInterval(1);
    interval_ = FrameInterval(vSyncCount_, targetFrameRate_, window_.refreshRate()) * (vSyncCount_ > 0 ? kVSyncGuard : 1.0);
}

double FramePacer::EndFrame()
{
    const double start = static_cast<double>(last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double due = start + interval_;
    for (double now = Now(); now < due; now = Now()) {
        const double left = due - now;
        if (left > kSleepMargin) SDL_Delay(static_cast<Uint32>((left - kSleepMargin) * 1000.0));
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return seconds;
}

}  // namespace engine::frontend
