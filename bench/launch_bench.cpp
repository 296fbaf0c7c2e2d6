// Launch to the game scene, as a first start on a fresh data folder: the
// engine and its content, the loader scene, the loader's frames and the
// frame that activates the game scene. Headless at a fixed 1/60 s, the
// loader's designed waits pass in game time only, so the wall time measured
// is the launch's own work. The start of the process (loading the program)
// is not included.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game_session.h"
#include "engine/navigation/nav_mesh_cache.h"
#include "engine/navigation/navigation.h"
#include "engine/scenes/scenes.h"
#include "frame_stats.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kGameScene = 1;
// Far more than the loader's designed waits take.
constexpr int kMaxLoaderFrames = 60 * 30;

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void LaunchToGameScene(benchmark::State& state)
{
    double setup = 0.0, loaderFrames = 0.0, activation = 0.0;
    int frames = 0;
    int meshSource = -1;
    for (auto _ : state) {
        state.PauseTiming();
        // As a new process: nothing baked in memory, nothing in the data folder.
        engine::NavMeshCache::ForgetThisRun();
        app::Options options;
        options.contentDir = CONCOURSE_CONTENT_DIR;
        options.dataDir = bench::FreshDataDir("launch");
        state.ResumeTiming();

        const auto start = Clock::now();
        app::GameSession session(options);
        session.Begin();
        auto& scenes = session.engine().Get<engine::Scenes>();
        const auto loaderUp = Clock::now();
        auto lastFrameStart = loaderUp;
        for (frames = 0; scenes.activeIndex() != kGameScene && frames < kMaxLoaderFrames; ++frames) {
            lastFrameStart = Clock::now();
            session.Step(kDt);
        }
        const auto end = Clock::now();
        if (scenes.activeIndex() != kGameScene) {
            state.SkipWithError("the game scene never came");
            return;
        }
        setup = Millis(loaderUp - start);
        loaderFrames = Millis(lastFrameStart - loaderUp);
        activation = Millis(end - lastFrameStart);
        meshSource = static_cast<int>(session.engine().Get<engine::Navigation>().lastSource());
    }
    state.counters["engine_and_loader_ms"] = setup;
    state.counters["loader_frames_ms"] = loaderFrames;
    state.counters["activation_frame_ms"] = activation;
    state.counters["launch_ms"] = setup + loaderFrames + activation;
    state.counters["frames"] = frames;
    // 2: the mesh came with the content (0 would mean it was baked).
    state.counters["mesh_source"] = meshSource;
}
BENCHMARK(LaunchToGameScene)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
