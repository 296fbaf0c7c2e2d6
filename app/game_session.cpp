#include "app/game_session.h"

#include <cmath>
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
// A file that is not a valid input script, like a bad command line.
constexpr int kExitBadInput = 2;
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

int RunHeadless(const Options& options)
{
    InputScript script;
    if (!options.input.empty()) {
        InputScript::LoadResult loaded = InputScript::Load(options.input);
        if (!loaded.error.empty()) {
            std::cerr << "concourse: " << loaded.error << "\n";
            return kExitBadInput;
        }
        script = std::move(loaded.script);
    }
    try {
        GameSession session(options);
        session.Begin();
        long long frames = 0;
        if (options.frames) frames = *options.frames;
        else frames = static_cast<long long>(std::ceil(options.seconds.value_or(kDefaultHeadlessSeconds) / options.dt - 1e-9));
        for (long long i = 0; i < frames; ++i) {
            if (std::string error = script.ApplyDue(session.engine(), session.engine().time().time); !error.empty()) {
                std::cerr << "concourse: input script " << options.input.string() << ", " << error << "\n";
                return 1;
            }
            session.Step(options.dt);
        }
        if (!options.report.empty() && !session.WriteReport(options.report)) {
            std::cerr << "concourse: cannot write the report to " << options.report << "\n";
            return 1;
        }
    } catch (const engine::ContentLoadError& e) {
        std::cerr << "concourse: content error:\n" << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
