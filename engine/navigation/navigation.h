#pragma once
// The navigation service: owns the scene's navigation mesh and moves the
// live agents in the navigation step of the frame.
#include <vector>

#include "engine/core/service.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_cache.h"

namespace engine {

class NavAgent;

class Navigation : public Service {
public:
    explicit Navigation(Engine& engine) : Service(engine) {}

    // Used by the next build.
    NavBuildSettings settings;

    // The mesh of every live box collider with a navigation role (spheres and
    // capsules are not baked): loaded from the mesh cache when that geometry
    // was baked before, baked and kept there otherwise. Live agents are bound
    // to the new mesh.
    bool BuildFromScene();
    // Bakes the mesh from this geometry.
    bool Build(const NavGeometry& geometry);
    // What BuildFromScene bakes: every live box collider with a navigation role.
    NavGeometry GatherSceneGeometry() const;
    // The mesh of this geometry, from the mesh cache or baked and kept there.
    bool LoadOrBake(const NavGeometry& geometry);

    const NavMesh& mesh() const { return mesh_; }
    // Where the last scene mesh came from; None when it was baked.
    NavMeshCache::Source lastSource() const { return lastSource_; }
    std::uint64_t lastKey() const { return lastKey_; }

    // Agents sign in while live, in the order they became live.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

    void OnPhase(Phase phase) override;

private:
    NavMeshCache Cache() const;
    void BindAgents();

    NavMesh mesh_;
    NavMeshCache::Source lastSource_ = NavMeshCache::Source::None;
    std::uint64_t lastKey_ = 0;
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
