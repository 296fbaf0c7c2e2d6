#pragma once
// The navigation mesh: baked with Recast from a triangle soup into one
// Detour tile, then queried for nearest points and paths.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

struct NavBuildSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.35f;
    float agentHeight = 2.0f;
    float agentClimb = 0.3f;
    float maxSlopeDegrees = 45.0f;
    // Floor islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
};

// How far around a point the mesh is searched when snapping to it.
inline const glm::vec3 kNavSnapExtents{2.0f, 4.0f, 2.0f};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. On failure the mesh is empty and buildError() says why.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    // Replaces the mesh with one baked before: the Detour tile data that
    // tileData() gave. False (and an empty mesh) when Detour rejects it.
    bool Load(const std::vector<unsigned char>& tile);
    // The baked Detour tile, to keep and Load later; empty before a build.
    const std::vector<unsigned char>& tileData() const { return tileData_; }
    bool IsBuilt() const { return detour_ != nullptr; }
    const std::string& buildError() const { return buildError_; }

    // The mesh point nearest to `point`, searched within the half-extents
    // `extents` around it.
    std::optional<glm::vec3> ClosestPoint(const glm::vec3& point, const glm::vec3& extents = kNavSnapExtents) const;

    // Straight-path corners from the snapped start to the snapped end. When the
    // end cannot be reached the path stops at the reachable point nearest to
    // it and `complete` (if given) is set false. False when there is no path.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                  bool* complete = nullptr) const;
    // A walk from `from` gets all the way to `to`, both snapped to the mesh as
    // FindPath snaps them; false when either is off the mesh. Allocates nothing.
    bool Reaches(const glm::vec3& from, const glm::vec3& to) const;

private:
    struct Detour;
    struct Snapped;
    std::optional<Snapped> Snap(const glm::vec3& point, const glm::vec3& extents) const;
    // The polygons from start to end (or to the reachable one nearest it) in
    // the query's scratch buffer; their count, 0 when there is no corridor.
    int Corridor(const Snapped& start, const Snapped& end) const;

    bool Adopt(std::vector<unsigned char> tile);

    std::unique_ptr<Detour> detour_;
    std::vector<unsigned char> tileData_;
    std::string buildError_;
};

}  // namespace engine
