/*
 * Asks the navigation mesh whether the spawn and a place are joined, and turns a no into one error
 * text with the place's coordinates and the spawn's object path.
 */
#include "game/systems/spawn_reach.h"

#include <sstream>

#include "engine/core/object.h"
#include "game/managers/data_manager.h"

namespace game {

namespace {

std::string Describe(const glm::vec3& p)
{
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

}  // namespace

std::string CheckReachedFromSpawn(const engine::NavMesh& mesh, const glm::vec3& place, const std::string& what)
{
    const DataManager* data = DataManager::instance.get();
    const engine::Transform* spawn = data ? data->clientPos.get() : nullptr;
    // A missing data manager counts as a missing spawn, so the check passes.
    if (!spawn || mesh.Reaches(spawn->position(), place)) return {};
    return what + " at " + Describe(place) + " cannot be walked to on the navigation mesh from the passengers' spawn (" +
           spawn->object().path() + ")";
}

}  // namespace game
