// The front-end's share of a frame on the running game scene: the draw
// list, the UI layout and ImGui's draw data (everything but the GL calls,
// which need a window). Once warm it must not touch the heap; the counter
// "allocs_per_frame" shows it.
//
// The count is taken at malloc, so ImGui's own allocations (which never
// pass through operator new) are counted too.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>

#include "alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/frame_builder.h"
#include "engine/input/joystick.h"
#include "engine/scenes/scenes.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 240;
constexpr glm::vec2 kWindow{540.0f, 960.0f};

engine::EngineOptions Options()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = std::filesystem::temp_directory_path() / "concourse-frontend-bench";
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    return o;
}

// ImGui with no window behind it: a display size and a built font atlas.
struct HeadlessImGui {
    HeadlessImGui()
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {kWindow.x, kWindow.y};
        io.DeltaTime = kDt;
    }
    ~HeadlessImGui() { ImGui::DestroyContext(); }
};

void FrontendFrame(engine::Engine& e, engine::frontend::FrameBuilder& builder,
                   const engine::frontend::FloatingStick& stick)
{
    ImGui::NewFrame();
    builder.Build(e, kWindow, stick);
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
}

void FrontendFrameAllocations(benchmark::State& state)
{
    engine::Engine e(Options());
    e.Get<engine::Scenes>().Load(1);
    const HeadlessImGui imgui;
    engine::frontend::FrameBuilder builder;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The stick held still, so it is drawn but the player stands.
    engine::frontend::FloatingStick stick(e.Get<engine::Joystick>(), 60.0f);
    stick.Press(engine::frontend::FloatingStick::kMousePointer, {270.0f, 700.0f});
    for (int i = 0; i < kWarmUpFrames; ++i) {
        e.Step(kDt);
        FrontendFrame(e, builder, stick);
    }
    long long counted = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.Step(kDt);
        const long long before = bench::Allocations();
        state.ResumeTiming();
        FrontendFrame(e, builder, stick);
        counted += bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(std::max(frames, 1LL));
    state.counters["draw_items"] = static_cast<double>(builder.drawList().opaque().size() + builder.drawList().translucent().size());
    state.counters["ui_elements"] = static_cast<double>(builder.layout().elements().size());
}
BENCHMARK(FrontendFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
