#pragma once
// The navigation service: owns the scene's navigation mesh and moves the
// live agents in the navigation step of the frame.
#include <vector>

#include "engine/core/service.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavAgent;

class Navigation : public Service {
public:
    explicit Navigation(Engine& engine) : Service(engine) {}

    // Used by the next build.
    NavBuildSettings settings;

    // Bakes the mesh from every live box collider with a navigation role.
    // Spheres and capsules are not baked. Live agents are bound to the new mesh.
    bool BuildFromScene();
    bool Build(const NavGeometry& geometry);
    NavGeometry GatherSceneGeometry() const;

    const NavMesh& mesh() const { return mesh_; }

    // Agents sign in while live, in the order they became live.
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);

    void OnPhase(Phase phase) override;

private:
    NavMesh mesh_;
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
