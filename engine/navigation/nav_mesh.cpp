/*
 * Bakes or loads a single Detour tile and answers nearest-point, reachability and path questions
 * on it. Build and Load both empty the mesh first and hand their bytes to Adopt, which installs
 * the new state only once the tile and its query object are ready. Queries snap their points to
 * polygons with Snap; Reaches and FindPath then take a polygon corridor from Corridor, and
 * FindPath pulls it tight into corners. Corridors and corners pass through shared scratch buffers,
 * even in const methods, so one path query must finish before the next starts on the same mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/navigation/nav_mesh_bake.h"

namespace engine {

namespace {

// Detour cuts a longer corridor short and still reports success; its last polygon is then not the
// goal's, so the path counts as partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxSearchNodes = 4096;

struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

}  // namespace

// The Detour mesh, its query and the scratch buffers queries reuse, so a path
// query allocates nothing.
struct NavMesh::Detour {
    // The query keeps a raw pointer to the mesh. Members are destroyed in reverse order, so the
    // query goes first.
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query{dtAllocNavMeshQuery()};
    // A default filter accepts polygons with at least one flag bit set, so the bake has to flag
    // the walkable ones.
    dtQueryFilter filter;
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> corners = std::vector<float>(kMaxCorners * 3);
    std::vector<dtPolyRef> cornerPolys = std::vector<dtPolyRef>(kMaxCorners);
};

struct NavMesh::Snapped {
    dtPolyRef poly;
    glm::vec3 point;
};

// Constructor and destructor are defined here because unique_ptr needs the complete Detour type to
// destroy it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& settings)
{
    detour_.reset();
    tileData_.clear();
    buildError_.clear();
    const NavTileData tile = BakeNavTile(geometry, settings, buildError_);
    if (!tile.data) return false;
    std::vector<unsigned char> bytes(tile.data, tile.data + tile.size);
    dtFree(tile.data);
    return Adopt(std::move(bytes));
}

bool NavMesh::Load(const std::vector<unsigned char>& tile)
{
    detour_.reset();
    tileData_.clear();
    buildError_.clear();
    return Adopt(tile);
}

bool NavMesh::Adopt(std::vector<unsigned char> tile)
{
    if (tile.empty()) {
        buildError_ = "navigation: no tile data";
        return false;
    }
    // Detour keeps and frees its own copy; ours is what a cache stores.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data) {
        buildError_ = "navigation: out of memory for the tile";
        return false;
    }
    std::copy(tile.begin(), tile.end(), data);
    auto detour = std::make_unique<Detour>();
    if (!detour->mesh ||
        dtStatusFailed(detour->mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        // A tile that init refuses was not taken over, so it is freed here. Once init succeeds,
        // DT_TILE_FREE_DATA makes the mesh its owner, and the failure path below must leave it
        // alone.
        dtFree(data);
        buildError_ = "navigation: Detour could not load the baked tile";
        return false;
    }
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxSearchNodes))) {
        buildError_ = "navigation: Detour could not set up path queries";
        return false;
    }
    detour_ = std::move(detour);
    tileData_ = std::move(tile);
    return true;
}

std::optional<NavMesh::Snapped> NavMesh::Snap(const glm::vec3& point, const glm::vec3& extents) const
{
    if (!detour_) return std::nullopt;
    Snapped snapped{0, point};
    const dtStatus status =
        detour_->query->findNearestPoly(&point.x, &extents.x, &detour_->filter, &snapped.poly, &snapped.point.x);
    // Detour reports success with polygon 0 when nothing lies within the extents, so the status
    // alone does not tell.
    if (dtStatusFailed(status) || snapped.poly == 0) return std::nullopt;
    return snapped;
}

std::optional<glm::vec3> NavMesh::ClosestPoint(const glm::vec3& point, const glm::vec3& extents) const
{
    if (const auto snapped = Snap(point, extents)) return snapped->point;
    return std::nullopt;
}

// Needs a loaded mesh, which having two Snapped values already proves.
int NavMesh::Corridor(const Snapped& start, const Snapped& end) const
{
    int polyCount = 0;
    if (dtStatusFailed(detour_->query->findPath(start.poly, end.poly, &start.point.x, &end.point.x, &detour_->filter,
                                                detour_->polys.data(), &polyCount, kMaxPathPolys)))
        return 0;
    return polyCount;
}

bool NavMesh::Reaches(const glm::vec3& from, const glm::vec3& to) const
{
    const auto start = Snap(from, kNavSnapExtents);
    const auto end = Snap(to, kNavSnapExtents);
    if (!start || !end) return false;
    const int polyCount = Corridor(*start, *end);
    return polyCount > 0 && detour_->polys[static_cast<size_t>(polyCount - 1)] == end->poly;
}

bool NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                       bool* complete) const
{
    corners.clear();
    const auto start = Snap(from, kNavSnapExtents);
    const auto end = Snap(to, kNavSnapExtents);
    if (!start || !end) return false;

    const int polyCount = Corridor(*start, *end);
    if (polyCount == 0) return false;
    const dtNavMeshQuery& query = *detour_->query;

    // A partial corridor ends on the reachable polygon nearest to the goal.
    const dtPolyRef last = detour_->polys[polyCount - 1];
    const bool reachesEnd = last == end->poly;
    glm::vec3 goal = end->point;
    if (!reachesEnd) query.closestPointOnPoly(last, &end->point.x, &goal.x, nullptr);

    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start->point.x, &goal.x, detour_->polys.data(), polyCount,
                                              detour_->corners.data(), nullptr, detour_->cornerPolys.data(),
                                              &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;

    for (int i = 0; i < cornerCount; ++i) {
        glm::vec3 corner(detour_->corners[i * 3], detour_->corners[i * 3 + 1], detour_->corners[i * 3 + 2]);
        // Portal corners carry the coarse polygon height; the detail mesh has the true floor.
        glm::vec3 onFloor = corner;
        // The last corner comes back with polygon 0 and keeps its height, since the goal already
        // lies on the detail surface. For the others only y is replaced, leaving the straight line
        // in x and z as it was.
        if (detour_->cornerPolys[i] != 0 &&
            dtStatusSucceed(query.closestPointOnPoly(detour_->cornerPolys[i], &corner.x, &onFloor.x, nullptr)))
            corner.y = onFloor.y;
        corners.push_back(corner);
    }
    if (complete) *complete = reachesEnd;
    return true;
}

}  // namespace engine
