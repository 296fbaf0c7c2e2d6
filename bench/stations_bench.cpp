// The game scene with the register, x-ray and hall at work: every pooled
// passenger on the road, the player serving at the register, a hired worker
// at the x-ray. Reports the frame cost (mean and 99th percentile) and the
// heap allocations per frame once warm, and the navigation mesh bake time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "frame_stats.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/station_report.h"
#include "game/systems/xray/xray_controller.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 300.0f;
constexpr int kMeasuredFrames = 3600;
const glm::vec3 kRegisterZone{-4.2f, 1.0f, -12.0f};

engine::EngineOptions Options()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = bench::FreshDataDir("stations");
    return o;
}

void Steps(engine::Engine& e, float seconds)
{
    for (int i = 0, n = static_cast<int>(seconds / kDt); i < n; ++i) e.Step(kDt);
}

// Every buy zone of the game scene paid for, so every station is open.
void BuyEveryZone(engine::Engine& e)
{
    constexpr int kZones = 8;
    constexpr int kMoreThanAnyPrice = 1000000;
    for (int zone = 0; zone < kZones; ++zone)
        e.Get<engine::Prefs>().SetInt("BuyControllerID:1-" + std::to_string(zone), kMoreThanAnyPrice);
}

// The game scene with every station open, the player at the register, a
// worker at the x-ray, warmed up.
void BusyHub(engine::Engine& e)
{
    BuyEveryZone(e);
    e.Get<engine::Scenes>().Load(1);
    e.Step(kDt);
    if (engine::Object* player = e.Find("Game/Player")) player->transform().SetPosition(kRegisterZone);
    if (auto* xray = game::FindInScene<game::XrayController>()) xray->StartWorker(nullptr);
    Steps(e, kWarmUpSeconds);
}

void StationsFrame(benchmark::State& state)
{
    engine::Engine e(Options());
    BusyHub(e);
    const auto* pool = game::ObjectPooling::instance.get();
    bench::FrameStats stats(kMeasuredFrames);
    auto& prefs = e.Get<engine::Prefs>();
    int commits = 0;
    for (auto _ : state) {
        const int commitsBefore = prefs.commits();
        for (int i = 0; i < kMeasuredFrames; ++i) stats.Measure([&] { e.Step(kDt); });
        commits = prefs.commits() - commitsBefore;
    }
    stats.Report(state);
    state.counters["prefs_commits_per_frame"] = static_cast<double>(commits) / kMeasuredFrames;
    state.counters["idle_in_pool"] = pool ? static_cast<double>(pool->clientList.size()) : -1.0;
}
BENCHMARK(StationsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bake itself, which a start no longer pays while the mesh is cached.
void GameSceneMeshBake(benchmark::State& state)
{
    engine::Engine e(Options());
    e.Get<engine::Scenes>().Load(1);
    e.Step(kDt);
    auto& navigation = e.Get<engine::Navigation>();
    const engine::NavGeometry geometry = navigation.GatherSceneGeometry();
    for (auto _ : state) benchmark::DoNotOptimize(navigation.Build(geometry));
}
BENCHMARK(GameSceneMeshBake)->Unit(benchmark::kMillisecond);

}  // namespace
