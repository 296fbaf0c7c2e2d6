// The opening as a new player plays it, headless: content/scripts/first-minutes.json
// on a fresh data folder for 600 s of game time at 1/60 s, exactly as
// `concourse --headless --seconds 600 --input ...` runs it. Reports the run's
// speed against real time, and the frame cost and heap allocations per
// frame of the game scene once it has run for a while.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game_session.h"
#include "app/input_script.h"
#include "engine/navigation/nav_mesh_cache.h"
#include "engine/scenes/scenes.h"
#include "frame_stats.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kGameSeconds = 600.0;
// Frames before this much game time (the loader, the first purchases) are
// timed in the run's speed but not counted as steady.
constexpr double kSteadyFrom = 30.0;

app::Options OpeningOptions()
{
    app::Options o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = bench::FreshDataDir("opening");
    o.input = std::string(CONCOURSE_CONTENT_DIR) + "/scripts/first-minutes.json";
    o.dt = kDt;
    return o;
}

void OpeningScript600s(benchmark::State& state)
{
    const long long frames = static_cast<long long>(kGameSeconds / kDt + 0.5);
    double wallSeconds = 0.0;
    for (auto _ : state) {
        engine::NavMeshCache::ForgetThisRun();
        const app::Options options = OpeningOptions();
        app::InputScript script;
        if (!app::LoadInputScript(options, script)) {
            state.SkipWithError("the opening script does not load");
            return;
        }
        bench::FrameStats steady(static_cast<size_t>(frames));
        const auto start = std::chrono::steady_clock::now();
        app::GameSession session(options);
        session.Begin();
        engine::Engine& e = session.engine();
        for (long long i = 0; i < frames; ++i) {
            if (!app::ApplyDueSteps(options, script, e)) {
                state.SkipWithError("a step of the opening script failed");
                return;
            }
            if (e.time().time >= kSteadyFrom) steady.Measure([&] { session.Step(kDt); });
            else session.Step(kDt);
        }
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        steady.Report(state);
        state.counters["scene"] = e.Get<engine::Scenes>().activeIndex();
    }
    state.counters["wall_s"] = wallSeconds;
    state.counters["x_real_time"] = kGameSeconds / wallSeconds;
}
BENCHMARK(OpeningScript600s)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
