#pragma once
// Runs the game in a desktop window: real frame time into the same
// Engine::Step a headless run uses, input scripts on game time, and on exit
// the same teardown (and report) as a headless run.
#include "app/options.h"

namespace app {

// True when a window can be opened here.
bool CanOpenWindow();

// Runs until the window closes, Escape, or the options' frames or seconds
// have passed (then writes the screenshot, if asked). Returns the exit code;
// kNoWindow when no window could be opened (nothing has run then).
inline constexpr int kNoWindow = 3;
int RunWindowed(const Options& options);

}  // namespace app
