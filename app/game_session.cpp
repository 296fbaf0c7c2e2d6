#include "app/game_session.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/input_script.h"
#include "engine/content/content.h"
#include "engine/scenes/scenes.h"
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
    game::WriteReportSections(report);
    return report;
}

bool GameSession::WriteReport(const std::filesystem::path& file)
{
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return false;
        out << Report().dump(2) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

bool LoadInputScript(const Options& options, InputScript& script)
{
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
    const std::string error = script.ApplyDue(engine, engine.time().time);
    if (error.empty()) return true;
    std::cerr << "concourse: input script " << options.input.string() << ", " << error << "\n";
    return false;
}

bool FinishReport(const Options& options, GameSession& session)
{
    if (options.report.empty() || session.WriteReport(options.report)) return true;
    std::cerr << "concourse: cannot write the report to " << options.report << "\n";
    return false;
}

namespace {

// One line at the end of a headless run, so a run that prints nothing else still says what it did.
void PrintRunSummary(GameSession& session, std::chrono::steady_clock::time_point wallStart)
{
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    engine::Engine& engine = session.engine();
    const std::string scene = engine.Get<engine::Scenes>().activeName();
    std::printf("concourse: ran %.2f s of game time in %.2f s, ending in scene %s\n", engine.time().time, wall,
                scene.empty() ? "(none)" : scene.c_str());
    std::fflush(stdout);
}

}  // namespace

int RunHeadless(const Options& options)
{
    const auto wallStart = std::chrono::steady_clock::now();
    InputScript script;
    if (!LoadInputScript(options, script)) return kExitBadInput;
    try {
        GameSession session(options);
        session.Begin();
        const long long frames =
            options.frames ? *options.frames
                           : static_cast<long long>(
                                 std::ceil(options.seconds.value_or(kDefaultHeadlessSeconds) / options.dt - 1e-9));
        for (long long i = 0; i < frames; ++i) {
            if (!ApplyDueSteps(options, script, session.engine())) return kExitFailure;
            session.Step(options.dt);
        }
        if (!FinishReport(options, session)) return kExitFailure;
        PrintRunSummary(session, wallStart);
    } catch (const engine::ContentLoadError& e) {
        std::cerr << "concourse: content error:\n" << e.what() << "\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace app
