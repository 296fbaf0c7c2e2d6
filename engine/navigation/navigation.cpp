/*
 * Gets a navigation mesh for the scene and steps the agents on it. BuildFromScene gathers the
 * boxes and passes them to LoadOrBake, which loads a cached tile or falls back to Build and stores
 * the result. Both ways end in BindAgents, so registered agents follow the mesh now in place.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"

namespace engine {

NavGeometry Navigation::GatherSceneGeometry() const
{
    NavGeometry geometry;
    for (Component* component : engine().components()) {
        const auto* box = dynamic_cast<const BoxCollider*>(component);
        if (!box || !box->isLive() || box->navigation == NavigationRole::None) continue;
        // A point is scaled first, then moved: with size (4, 1, 4) and center (0, 2, 0), the
        // corner (0.5, 0.5, 0.5) lands at (2, 2.5, 2) in the collider's space.
        const glm::mat4 local = glm::scale(glm::translate(glm::mat4(1.0f), box->center), box->size);
        geometry.AddBox(box->transform().localToWorld() * local, box->navigation);
    }
    return geometry;
}

NavMeshCache Navigation::Cache() const { return {engine().options().contentDir, engine().options().dataDir}; }

bool Navigation::BuildFromScene() { return LoadOrBake(GatherSceneGeometry()); }

bool Navigation::LoadOrBake(const NavGeometry& geometry)
{
    const NavMeshCache cache = Cache();
    lastKey_ = NavBakeKey(geometry, settings);
    if (const auto tile = cache.Find(lastKey_, &lastSource_); tile && mesh_.Load(*tile)) {
        BindAgents();
        return true;
    }
    // Find may have named a source for a tile that the mesh then failed to load, so the source is
    // reset before baking.
    lastSource_ = NavMeshCache::Source::None;
    const bool built = Build(geometry);
    // A cache that cannot be written (a read-only data folder) only costs a bake next start.
    if (built) cache.Store(lastKey_, mesh_.tileData());
    return built;
}

bool Navigation::Build(const NavGeometry& geometry)
{
    const bool built = mesh_.Build(geometry, settings);
    if (!built) std::fprintf(stderr, "%s\n", mesh_.buildError().c_str());
    // Runs after a failed build too, so agents are told of the change either way.
    BindAgents();
    return built;
}

void Navigation::BindAgents()
{
    for (NavAgent* agent : agents_) agent->BindToMesh();
}

void Navigation::Register(NavAgent& agent)
{
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void Navigation::Unregister(NavAgent& agent) { std::erase(agents_, &agent); }

void Navigation::OnPhase(Phase phase)
{
    if (phase != Phase::Navigation || !mesh_.IsBuilt()) return;
    const float dt = engine().time().deltaTime;
    for (NavAgent* agent : agents_) agent->Step(dt);
}

}  // namespace engine
