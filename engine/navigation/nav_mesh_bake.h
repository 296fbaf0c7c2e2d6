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

// Empty data and a message in `error` when the geometry yields no walkable area.
NavTileData BakeNavTile(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error);

}  // namespace engine
