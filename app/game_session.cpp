/*
 * Builds an engine from the command-line options, plays it frame by frame without a window, and
 * turns its final state into a report and an exit code. RunHeadless shows the order the parts
 * need: read the input script, construct the session, Begin, then for each frame apply the due
 * steps before stepping, and finish with the report. Scripted steps and frames share one clock,
 * the engine's game time. Failures are told on stderr here and travel up as exit codes, so callers
 * only pass the code on.
 */
#include "app/game_session.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/input_script.h"
#include "engine/clock/clock.h"
#include "engine/content/content.h"
#include "engine/device/device.h"
#include "engine/device/system_language.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/prefs.h"
#include "game/report/report.h"

namespace app {

namespace {
// A headless run with no length given plays this much game time.
constexpr double kDefaultHeadlessSeconds = 60.0;
}  // namespace

GameSession::GameSession(const Options& options)
{
    engine::EngineOptions e;
    e.contentDir = options.contentDir;
    e.dataDir = options.dataDir;
    e.seed = options.seed;
    engine_ = std::make_unique<engine::Engine>(e);
    if (options.now) engine_->Get<engine::Clock>().StartAt(*options.now);
    engine_->Get<engine::Device>().SetSystemLanguage(
        options.language.empty() ? engine::SystemLanguageFromEnvironment() : options.language);
    // This may throw PrefsLockedError out of the constructor, so the session has to be built
    // inside the try block that catches it.
    engine_->Get<engine::Prefs>().Load();
}

void GameSession::Begin() { engine_->Get<engine::Scenes>().Load(0); }

void GameSession::Step(float dt) { engine_->Step(dt); }

nlohmann::json GameSession::Report()
{
    auto& scenes = engine_->Get<engine::Scenes>();
    nlohmann::json report;
    report["scene"] = {{"index", scenes.activeIndex()}, {"name", scenes.activeName()}};
    report["frames"] = engine_->time().frameCount;
    report["time"] = engine_->time().time;
    report["objects"] = engine_->liveObjectCount();
    // The engine's own figures go in first; the game then adds its sections to the same object.
    game::WriteReportSections(report);
    return report;
}

std::error_code GameSession::WriteReport(const std::filesystem::path& file)
{
    return engine::ReplaceFileAtomically(file, Report().dump(2) + '\n');
}

bool LoadInputScript(const Options& options, InputScript& script)
{
    // Without a file the caller's script stays as it was; a fresh one has no steps, so
    // ApplyDueSteps then does nothing.
    if (options.input.empty()) return true;
    InputScript::LoadResult loaded = InputScript::Load(options.input);
    if (!loaded.error.empty()) {
        std::cerr << "concourse: " << loaded.error << "\n";
        return false;
    }
    script = std::move(loaded.script);
    return true;
}

bool ApplyDueSteps(const Options& options, InputScript& script, engine::Engine& engine)
{
    // The time is that of the frame about to start. With frames at 0, 0.2, 0.4 and 0.6, a step at
    // 0.5 is applied just before the one at 0.6.
    const std::string error = script.ApplyDue(engine, engine.time().time);
    if (error.empty()) return true;
    std::cerr << "concourse: input script " << options.input.string() << ", " << error << "\n";
    return false;
}

int OutputRefusedExitCode(const std::error_code& ec)
{
    return ec == engine::FileWriteError::NotARegularFile ? kExitBadInput : kExitFailure;
}

namespace {

int RefusedOutput(const char* what, const std::filesystem::path& file, const std::error_code& ec)
{
    std::cerr << "concourse: cannot write the " << what << " to " << file << ": " << ec.message() << "\n";
    return OutputRefusedExitCode(ec);
}

// One line at the end of a headless run, so a run that prints nothing else still says what it did.
void PrintRunSummary(GameSession& session, std::chrono::steady_clock::time_point wallStart)
{
    // wallStart is taken before the input script is read, so this figure covers loading as well as
    // play.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    engine::Engine& engine = session.engine();
    const std::string scene = engine.Get<engine::Scenes>().activeName();
    std::printf("concourse: ran %.2f s of game time in %.2f s, ending in scene %s\n", engine.time().time, wall,
                scene.empty() ? "(none)" : scene.c_str());
    std::fflush(stdout);
}

}  // namespace

int FinishReport(const Options& options, GameSession& session)
{
    if (options.report.empty()) return 0;
    if (const std::error_code ec = session.WriteReport(options.report)) return RefusedOutput("report", options.report, ec);
    return 0;
}

void TellLocked(const engine::PrefsLockedError& e) { std::cerr << "concourse: " << e.what() << "\n"; }

int RunHeadless(const Options& options)
{
    const auto wallStart = std::chrono::steady_clock::now();
    InputScript script;
    if (!LoadInputScript(options, script)) return kExitBadInput;
    try {
        GameSession session(options);
        session.Begin();
        // A frame count wins over a length in seconds. A part frame is rounded up: 1 s at a dt of
        // 0.3 is 3.33, so 4 frames. Taking off 1e-9 keeps a quotient that rounding left less than
        // that above a whole number from costing an extra frame.
        const long long frames =
            options.frames ? *options.frames
                           : static_cast<long long>(
                                 std::ceil(options.seconds.value_or(kDefaultHeadlessSeconds) / options.dt - 1e-9));
        for (long long i = 0; i < frames; ++i) {
            // A step due after the last frame's start is not applied, and the run still counts as
            // a success.
            if (!ApplyDueSteps(options, script, session.engine())) return kExitFailure;
            session.Step(options.dt);
        }
        // A refused report ends the run here, without the summary line.
        if (const int code = FinishReport(options, session)) return code;
        PrintRunSummary(session, wallStart);
    } catch (const engine::PrefsLockedError& e) {
        TellLocked(e);
        return kExitFailure;
    } catch (const engine::ContentLoadError& e) {
        std::cerr << "concourse: content error:\n" << e.what() << "\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace app
