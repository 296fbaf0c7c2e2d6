/*
 * Turns a triangle soup into the bytes of one Detour tile. BakeNavTile first checks the geometry,
 * settings and bounds, then runs Recast's stages in a fixed order: triangles to a voxel
 * heightfield, to regions, to polygons, to a detail mesh, which CreateTile packs for Detour. Each
 * stage returns null on failure, and BakeNavTile turns that into a message in its error argument.
 * Recast objects are held by unique_ptr, so an early return frees them, while the finished tile is
 * a raw buffer the caller must release with dtFree.
 */
#include "engine/navigation/nav_mesh_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
// Six is also the most vertices Detour accepts per polygon, so raising this makes tile creation
// fail.
constexpr int kMaxVertsPerPoly = 6;

template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's build parameters in voxel units.
struct VoxelConfig {
    rcConfig config{};

    // Roundings lean against the agent: height and radius go up, climb goes down. With 0.2 m cells
    // a radius of 0.35 m is 1.75 cells and becomes 2, so walls are kept 0.4 m away.
    VoxelConfig(const NavGeometry& geometry, const NavBuildSettings& s)
    {
        config.cs = s.cellSize;
        config.ch = s.cellHeight;
        config.walkableSlopeAngle = s.maxSlopeDegrees;
        config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
        config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
        config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
        config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
        config.maxSimplificationError = 1.3f;
        // Square metres become a cell count: 2 square metres are about 50 cells of 0.2 by 0.2 m.
        // The merge size below is given in cells already, so its real area changes with cellSize.
        config.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
        config.mergeRegionArea = 20 * 20;
        config.maxVertsPerPoly = kMaxVertsPerPoly;
        // Unlike the lengths above, Recast takes both detail settings in world units, so they are
        // multiplied by the cell size instead of divided: 6 * 0.2 gives a sample every 1.2 m.
        config.detailSampleDist = 6.0f * s.cellSize;
        config.detailSampleMaxError = s.cellHeight;
        rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), config.bmin, config.bmax);
        // Head room above the highest floor, so its spans count as walkable.
        config.bmax[1] += s.agentHeight;
        rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    }
};

std::vector<unsigned char> TriangleAreas(rcContext& context, const NavGeometry& geometry, float maxSlopeDegrees)
{
    const int count = geometry.triangleCount();
    // Recast writes only the triangles it finds walkable and leaves the rest as they are, so the
    // array must start out as null areas.
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, maxSlopeDegrees, geometry.vertices().data(), geometry.vertexCount(),
                            geometry.triangles().data(), count, areas.data());
    // Obstacles stay solid even where their faces are flat.
    for (int i = 0; i < count; ++i)
        if (geometry.roles()[i] == NavigationRole::Obstacle) areas[i] = RC_NULL_AREA;
    return areas;
}

Heightfield Rasterize(rcContext& context, const NavGeometry& geometry, const rcConfig& c, float maxSlopeDegrees)
{
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return nullptr;
    const std::vector<unsigned char> areas = TriangleAreas(context, geometry, maxSlopeDegrees);
    if (!rcRasterizeTriangles(&context, geometry.vertices().data(), geometry.vertexCount(),
                              geometry.triangles().data(), areas.data(), geometry.triangleCount(), *solid,
                              c.walkableClimb))
        return nullptr;
    // This filter runs first because it can make spans walkable again: with a climb of 3 voxels, a
    // blocked span whose top is 2 above the walkable span beneath it becomes a step. The ledge and
    // head-room filters then also test those spans.
    rcFilterLowHangingWalkableObstacles(&context, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, c.walkableHeight, *solid);
    return solid;
}

CompactHeightfield BuildRegions(rcContext& context, rcHeightfield& solid, const rcConfig& c)
{
    CompactHeightfield compact(rcAllocCompactHeightfield());
    // The order matters: eroding by the agent radius lets paths treat the agent as a point, the
    // distance field must measure the eroded area, and regions grow from that field. The border
    // size is 0 because there is just one tile.
    if (!compact || !rcBuildCompactHeightfield(&context, c.walkableHeight, c.walkableClimb, solid, *compact) ||
        !rcErodeWalkableArea(&context, c.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, c.minRegionArea, c.mergeRegionArea))
        return nullptr;
    return compact;
}

PolyMesh BuildPolygons(rcContext& context, rcCompactHeightfield& compact, const rcConfig& c)
{
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, compact, c.maxSimplificationError, c.maxEdgeLen, *contours))
        return nullptr;
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, c.maxVertsPerPoly, *polygons)) return nullptr;
    return polygons;
}

NavTileData CreateTile(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavBuildSettings& s)
{
    // Detour's default query filter skips polygons whose flags are 0, so without this loop no
    // query would find anything.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour wants the agent's size in world units here, not the voxel counts Recast was given.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    NavTileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
    return tile;
}

bool ValidSettings(const NavBuildSettings& s)
{
    // The cell sizes are divisors later on, so zero is refused. A NaN in a field tested here fails
    // its comparison and is refused too.
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
           s.agentClimb >= 0.0f && s.maxSlopeDegrees >= 0.0f && s.maxSlopeDegrees < 90.0f;
}

// Sizes and counts for messages: 1234, 1e+06.
std::string Amount(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

}  // namespace

std::string BakeBoundsProblem(const NavGeometry& geometry, const NavBuildSettings& settings)
{
    // BakeNavTile reports these two cases with its own messages; leaving early also keeps a zero
    // cell size out of the divisions below.
    if (geometry.empty() || !ValidSettings(settings)) return {};
    float bmin[3];
    float bmax[3];
    rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), bmin, bmax);
    const char* const axes = "xyz";
    for (int i = 0; i < 3; ++i) {
        const float extent = bmax[i] - bmin[i];
        // Two finite bounds can still be too far apart for a float: from -3e38 to 3e38 the extent
        // is infinite.
        if (!std::isfinite(bmin[i]) || !std::isfinite(bmax[i]) || !std::isfinite(extent))
            return "navigation: the walkable geometry is not finite along " + std::string(1, axes[i]);
        if (extent > kMaxBakeExtent)
            return "navigation: the walkable geometry spans " + Amount(extent) +
                   " m along " + std::string(1, axes[i]) + ", past the " +
                   std::to_string(static_cast<int>(kMaxBakeExtent)) + " m a scene may span";
    }
    // Only the ground area counts, not the height: 100 by 50 m at 0.2 m cells is 500 * 250 =
    // 125000 columns. Floating point keeps a huge product from wrapping round as an int would.
    const double columns = std::ceil((bmax[0] - bmin[0]) / settings.cellSize) *
                           std::ceil((bmax[2] - bmin[2]) / settings.cellSize);
    if (columns > static_cast<double>(kMaxBakeCells))
        return "navigation: the walkable geometry needs " + Amount(columns) +
               " cells, past the " + std::to_string(kMaxBakeCells) + " the bake allows";
    return {};
}

NavTileData BakeNavTile(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error)
{
    if (geometry.empty()) {
        error = "navigation: no walkable floor or obstacle geometry";
        return {};
    }
    if (!ValidSettings(settings)) {
        error = "navigation: build settings out of range";
        return {};
    }
    // This must come before VoxelConfig, which converts the grid size to int. It also leaves error
    // empty when the bounds are fine.
    if (error = BakeBoundsProblem(geometry, settings); !error.empty()) return {};
    rcContext context(false);
    const VoxelConfig voxels(geometry, settings);
    const rcConfig& c = voxels.config;

    // A null from one stage skips the ones after it, so the single check on polygons covers all
    // three.
    Heightfield solid = Rasterize(context, geometry, c, settings.maxSlopeDegrees);
    CompactHeightfield compact = solid ? BuildRegions(context, *solid, c) : nullptr;
    PolyMesh polygons = compact ? BuildPolygons(context, *compact, c) : nullptr;
    if (!polygons) {
        error = "navigation: Recast could not voxelise the geometry";
        return {};
    }
    // Recast succeeds with zero polygons when nothing walkable is left, for example when the soup
    // holds only tall obstacles or the floor is narrower than the erosion.
    if (polygons->npolys == 0) {
        error = "navigation: the geometry has no floor an agent fits on";
        return {};
    }
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, c.detailSampleDist,
                                          c.detailSampleMaxError, *detail)) {
        error = "navigation: Recast could not build the detail mesh";
        return {};
    }
    NavTileData tile = CreateTile(*polygons, *detail, settings);
    if (!tile.data) error = "navigation: Detour rejected the mesh data (too many vertices?)";
    return tile;
}

}  // namespace engine
