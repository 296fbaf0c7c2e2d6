// The game scene with every station at work: every pooled passenger on the
// road, the player serving at the register, every hiring spot's worker hired
// and awake (the desks', both cleaners and the marine worker). Reports the frame cost (mean and 99th percentile) and the
// heap allocations per frame once warm, and the navigation mesh bake time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "frame_stats.h"
#include "game/systems/buy/buy_controller.h"
#include "game/systems/object_pooling.h"
#include "engine/physics/collider.h"
#include "game/systems/register/station_report.h"
#include "game/systems/worker/worker_controller.h"
#include "game/utilities/events.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 300.0f;
constexpr int kMeasuredFrames = 3600;
constexpr float kWakeSeconds = 5.0f;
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

// Every buy zone of the game scene paid for and the tutorial played through
// (zones and the check-in's hiring spot show from their tutorial steps), so
// every station is open: the scene is loaded once to read each zone's key and price.
void BuyEveryZone(engine::Engine& e)
{
    e.Get<engine::Scenes>().Load(1);
    for (engine::Component* c : e.components())
        if (const auto* zone = dynamic_cast<const game::BuyController*>(c))
            e.Get<engine::Prefs>().SetInt(zone->Key(), zone->buyPrice);
    e.Get<engine::Prefs>().SetInt("Tutorial_opening_Completed", 1);
}

// Every spot hired for good, as a money hire does.
void HireEveryWorker(engine::Engine& e)
{
    for (engine::Component* c : e.components())
        if (const auto* spot = dynamic_cast<const game::WorkerController*>(c))
            game::Events::WorkerPurchaseEvent.Raise(spot->workerAttributes.workerName, true);
}

// Desk workers fall asleep during the warm-up; the player's slap wakes them
// for longer than the measured frames last.
void WakeEveryWorker(engine::Engine& e)
{
    engine::Object* player = e.Find("Game/Player");
    engine::Collider* body = player ? player->GetComponent<engine::Collider>() : nullptr;
    if (!body) return;
    for (engine::Component* c : e.components())
        if (auto* spot = dynamic_cast<game::WorkerController*>(c); spot && spot->isSleeping) spot->WakeVolumeEntered(*body);
}

// The game scene with every station open, the player at the register, every
// worker hired and awake, warmed up.
void BusyHub(engine::Engine& e)
{
    BuyEveryZone(e);
    e.Get<engine::Scenes>().Load(1);
    e.Step(kDt);
    if (engine::Object* player = e.Find("Game/Player")) player->transform().SetPosition(kRegisterZone);
    HireEveryWorker(e);
    Steps(e, kWarmUpSeconds);
    WakeEveryWorker(e);
    Steps(e, kWakeSeconds);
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
    int awake = 0;
    for (engine::Component* c : e.components())
        if (const auto* spot = dynamic_cast<const game::WorkerController*>(c))
            awake += spot->isActive && !spot->isSleeping ? 1 : 0;
    state.counters["staff_awake"] = awake;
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
