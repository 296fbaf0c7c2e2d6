// The preferences store's commit of one busy frame's changes (the wallet, two
// piles and a buy zone's progress) to a database on disk, measured commit by
// commit; and a frame with nothing changed, which must commit nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/prefs.h"

namespace {

constexpr int kMeasuredCommits = 2000;

engine::EngineOptions Options()
{
    engine::EngineOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / "concourse-prefs-bench";
    // Emptied first, so values stored by an earlier run cannot turn a change into no change.
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    return o;
}

void SetOneFramesChanges(engine::Prefs& prefs, int frame)
{
    // The values depend on the frame number alone. Consecutive numbers change all four keys, so
    // each commit has the same amount to write, while repeating a number changes nothing, which
    // PrefsFrameWithoutChange relies on.
    prefs.SetInt("MoneyBalance", 1000 + frame);
    prefs.SetFloat("register_MoneyAmount1", static_cast<float>(frame % 80));
    prefs.SetFloat("xray_MoneyAmount1", static_cast<float>((frame + 7) % 80));
    prefs.SetInt("BuyControllerID:1-2", frame % 150);
}

void PrefsCommitOneFrame(benchmark::State& state)
{
    engine::Engine e(Options());
    auto& prefs = e.Get<engine::Prefs>();
    prefs.Load();
    std::vector<double> micros;
    micros.reserve(kMeasuredCommits);
    for (auto _ : state) {
        micros.clear();
        for (int frame = 1; frame <= kMeasuredCommits; ++frame) {
            SetOneFramesChanges(prefs, frame);
            // The clock starts after the values are set, so a sample covers Save alone.
            const auto start = std::chrono::steady_clock::now();
            prefs.Save();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    // Reads the sorted samples by position: of 2000, index 1000 here and index 1980 for the 99th
    // percentile.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
// One iteration already makes all 2000 commits, so the benchmark's own time is for the whole batch
// and the counters give the cost of one.
BENCHMARK(PrefsCommitOneFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrefsFrameWithoutChange(benchmark::State& state)
{
    engine::Engine e(Options());
    auto& prefs = e.Get<engine::Prefs>();
    SetOneFramesChanges(prefs, 1);
    prefs.Save();
    // Taken after the first Save, so the commit that stores the starting values is left out of the
    // count.
    const int before = prefs.commits();
    for (auto _ : state) {
        SetOneFramesChanges(prefs, 1);
        prefs.Save();
    }
    state.counters["commits"] = prefs.commits() - before;
}
BENCHMARK(PrefsFrameWithoutChange);

}  // namespace
