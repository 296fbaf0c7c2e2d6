/*
 * Parses the command line, fills in the default folders, checks the paths, locks the data folder
 * and then picks a windowed or headless run. Each stage may end the program with its own exit
 * code, so a later one can rely on what the earlier ones settled.
 */
#include <cstdlib>
#include <iostream>

#include "app/data_folder_lock.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/path_checks.h"
#include "app/window_run.h"

namespace {

int Run(const app::Options& options)
{
    // This comes before the lock because the lock creates a missing data folder; a bad path is
    // refused while nothing has been made.
    if (const app::PathProblem problem = app::CheckPaths(options); problem.exitCode) {
        std::cerr << "concourse: " << problem.message << "\n";
        return problem.exitCode;
    }
    // Held until Run returns, so it covers the whole game. Only Busy stops the start; Unavailable
    // goes on without a lock.
    const app::DataFolderLock lock(options.dataDir);
    if (lock.outcome() == app::DataFolderLock::Outcome::Busy) {
        std::cerr << "concourse: the game is already running on the data folder " << options.dataDir
                  << "; close that copy and start again. Nothing was changed.\n";
        return app::kExitFailure;
    }
    if (options.display == app::DisplayMode::Headless && !options.screenshot.empty())
        std::cerr << "concourse: --screenshot needs a window; none will be written\n";
    switch (options.display) {
    case app::DisplayMode::Headless: return app::RunHeadless(options);
    case app::DisplayMode::Window:
        if (!app::CanOpenWindow()) {
            std::cerr << "concourse: --window needs a display, and there is none here (DISPLAY and WAYLAND_DISPLAY "
                         "name none that answers)\n";
            return app::kNoWindow;
        }
        return app::RunWindowed(options);
    case app::DisplayMode::Auto: break;
    }
    // In Auto mode the window can still fail to open after this test. RunWindowed then gives
    // kNoWindow and the run falls through to headless; any other code is final.
    if (app::CanOpenWindow()) {
        const int code = app::RunWindowed(options);
        if (code != app::kNoWindow) return code;
    }
    std::cerr << "concourse: no display here; running headless" << (options.screenshot.empty() ? "" : " (no screenshot)")
              << "\n";
    return app::RunHeadless(options);
}

}  // namespace

int main(int argc, char** argv)
{
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "concourse: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    app::Options options = parsed.options;
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = app::DefaultDataDir();
    if (options.contentDir.empty()) options.contentDir = app::FindContentDir(argv[0]);
    return Run(options);
}
