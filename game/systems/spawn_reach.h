#pragma once
// Places that stand fixed in the hub and that someone must walk to (a bay, a
// stall's door, a staff member's home) are checked when the scene loads: the
// navigation mesh must lead there from the passengers' spawn, where every walk
// through the hub begins. One out of reach would leave its staff idle for good.
#include <glm/glm.hpp>
#include <string>

#include "engine/navigation/nav_mesh.h"

namespace game {

// Empty when a walk from the spawn gets to `place` (or the scene has no spawn);
// otherwise a load error saying that `what` is out of reach.
std::string CheckReachedFromSpawn(const engine::NavMesh& mesh, const glm::vec3& place, const std::string& what);

}  // namespace game
