#pragma once
// Recast's build pipeline: triangle soup in, Detour tile data out.
#include <string>

#include "engine/navigation/nav_geometry.h"

namespace engine {

struct NavBuildSettings;

// Tile data for dtNavMesh, allocated with dtAlloc; the mesh takes ownership.
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Walkable geometry past these is refused before Recast allocates for it; no
// scene of the game comes near (the hub spans about a hundred metres).
inline constexpr float kMaxBakeExtent = 1000.0f;
inline constexpr long long kMaxBakeCells = 1LL << 23;

// Why the geometry is too large, or not finite, to bake; "" when it fits.
std::string BakeBoundsProblem(const NavGeometry& geometry, const NavBuildSettings& settings);

// Empty data and a message in `error` when the geometry yields no walkable area.
NavTileData BakeNavTile(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error);

}  // namespace engine
