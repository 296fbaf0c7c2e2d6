/*
 * Times two navigation mesh jobs on the same made-up hall: building the mesh from its geometry,
 * and finding one path across a mesh built beforehand.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace {

// A 60 x 60 floor with a grid of 40 crates and pillars.
engine::NavGeometry Concourse()
{
    engine::NavGeometry g;
    // Centred at -0.1 with a height of 0.2, the floor has its top at y = 0.
    g.AddBox({0, -0.1f, 0}, {60, 0.2f, 60}, engine::NavigationRole::Walkable);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const glm::vec3 size = (row + column) % 2 ? glm::vec3(2, 1.5f, 1) : glm::vec3(0.8f, 3, 0.8f);
            // Half the height as the centre stands each box on the floor: a pillar 3 high spans 0
            // to 3. The columns run from x = -24.5 to 24.5.
            g.AddBox({-24.5f + column * 7.0f, size.y / 2, -20.0f + row * 10.0f}, size,
                     engine::NavigationRole::Obstacle);
        }
    return g;
}

void NavMeshBuild(benchmark::State& state)
{
    const engine::NavGeometry geometry = Concourse();
    for (auto _ : state) {
        engine::NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(geometry));
    }
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

void NavMeshFindPath(benchmark::State& state)
{
    engine::NavMesh mesh;
    mesh.Build(Concourse());
    std::vector<glm::vec3> corners;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindPath({-28, 0, -28}, {28, 0, 28}, corners));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(NavMeshFindPath)->Unit(benchmark::kMicrosecond);

}  // namespace
