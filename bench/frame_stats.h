#pragma once
// What the game benchmarks report about a run of frames: wall time per frame
// (mean and 99th percentile) and heap allocations per frame, plus a fresh
// data folder per benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"

namespace bench {

inline std::filesystem::path FreshDataDir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("concourse-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class FrameStats {
public:
    explicit FrameStats(size_t frames) { micros_.reserve(frames); }

    // Times one frame and counts what it allocated.
    template <class Frame>
    void Measure(Frame&& frame)
    {
        const long long before = Allocations();
        const auto start = std::chrono::steady_clock::now();
        frame();
        micros_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        const long long allocated = Allocations() - before;
        allocations_ += allocated;
        if (allocated > 0) ++allocatingFrames_;
    }

    size_t frames() const { return micros_.size(); }
    double totalSeconds() const
    {
        double sum = 0.0;
        for (double m : micros_) sum += m;
        return sum / 1e6;
    }

    void Report(benchmark::State& state) const
    {
        if (micros_.empty()) return;
        std::vector<double> sorted = micros_;
        std::sort(sorted.begin(), sorted.end());
        const double n = static_cast<double>(micros_.size());
        state.counters["mean_us"] = totalSeconds() * 1e6 / n;
        state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
        state.counters["allocs_per_frame"] = static_cast<double>(allocations_) / n;
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
    }

private:
    std::vector<double> micros_;
    long long allocations_ = 0;
    long long allocatingFrames_ = 0;
};

}  // namespace bench
