// The game scene with the register, x-ray and hall at work: every pooled
// passenger on the road, the player serving at the register, a hired worker
// at the x-ray. Reports the frame cost (mean and 99th percentile) and the
// heap allocations per frame once warm, and the navigation mesh build time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/register_controller.h"
#include "game/systems/register/station_report.h"
#include "game/systems/xray/xray_controller.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 300.0f;
constexpr int kMeasuredFrames = 3600;
const glm::vec3 kRegisterZone{-4.2f, 1.0f, -12.0f};

engine::EngineOptions Options()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = std::filesystem::temp_directory_path() / "concourse-stations-bench";
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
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
    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    long long allocated = 0;
    auto& prefs = e.Get<engine::Prefs>();
    int commits = 0;
    for (auto _ : state) {
        micros.clear();
        const int commitsBefore = prefs.commits();
        const long long before = allocations.load();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            e.Step(kDt);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        allocated = allocations.load() - before;
        commits = prefs.commits() - commitsBefore;
    }
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0;
    for (double m : micros) sum += m;
    state.counters["mean_us"] = sum / static_cast<double>(micros.size());
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / kMeasuredFrames;
    state.counters["prefs_commits_per_frame"] = static_cast<double>(commits) / kMeasuredFrames;
    state.counters["idle_in_pool"] = pool ? static_cast<double>(pool->clientList.size()) : -1.0;
}
BENCHMARK(StationsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameSceneMeshBuild(benchmark::State& state)
{
    engine::Engine e(Options());
    e.Get<engine::Scenes>().Load(1);
    e.Step(kDt);
    auto& navigation = e.Get<engine::Navigation>();
    for (auto _ : state) benchmark::DoNotOptimize(navigation.BuildFromScene());
}
BENCHMARK(GameSceneMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
