/*
 * Plays one session in a window, from loading the input script to the exit code. RunWindowed
 * builds the session and then the frontend on its engine, and Play repeats events, due steps, one
 * session step, drawing and presenting until the window closes or a limit is reached. A result of
 * 0 leads on to FinishReport, while the exceptions caught here become a message and an exit code.
 */
#include "app/window_run.h"

#include <iostream>

#include "app/game_session.h"
#include "app/input_script.h"
#include "engine/content/content.h"
#include "engine/frontend/frontend.h"

namespace app {

namespace {

bool LimitReached(const Options& options, const engine::FrameTime& time)
{
    // A frame limit, when given, hides the limit in seconds.
    if (options.frames) return time.frameCount >= *options.frames;
    // The small allowance absorbs rounding in the summed time: 9.9999999999 s still counts as 10.
    if (options.seconds) return time.unscaledTime >= *options.seconds - 1e-9;
    return false;
}

// Plays until the window closes or the run's length is reached.
int Play(const Options& options, GameSession& session, engine::frontend::Frontend& frontend, InputScript& script)
{
    engine::Engine& engine = session.engine();
    // The first frame has no measured time yet and uses the option's value; later ones use what
    // Present returned.
    double dt = options.dt;
    for (;;) {
        const bool open = frontend.HandleEvents();
        if (open) {
            if (!ApplyDueSteps(options, script, engine)) return kExitFailure;
            session.Step(static_cast<float>(dt));
        }
        // Drawn also when closing, so a screenshot shows the last state.
        frontend.Draw();
        // Leaving before Present means the screenshot is taken with the last drawn frame not yet
        // presented.
        if (!open || LimitReached(options, engine.time())) break;
        dt = frontend.Present();
    }
    if (!options.screenshot.empty() && !frontend.Screenshot(options.screenshot)) return kExitFailure;
    return 0;
}

}  // namespace

bool CanOpenWindow() { return engine::frontend::DisplayAvailable(); }

int RunWindowed(const Options& options)
{
    InputScript script;
    if (!LoadInputScript(options, script)) return kExitBadInput;
    try {
        GameSession session(options);
        int code = 0;
        {
            // The inner scope destroys the frontend before the report is made and before the
            // session whose engine it was given.
            engine::frontend::Frontend frontend(session.engine());
            session.Begin();
            code = Play(options, session, frontend, script);
        }
        if (code == 0) return FinishReport(options, session);
        return code;
    } catch (const engine::PrefsLockedError& e) {
        TellLocked(e);
        return kExitFailure;
    } catch (const engine::frontend::WindowError& e) {
        std::cerr << "concourse: " << e.what() << "\n";
        return kNoWindow;
    } catch (const engine::ContentLoadError& e) {
        std::cerr << "concourse: content error:\n" << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace app
