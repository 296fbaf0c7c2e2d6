#pragma once
// Input-script walks: {"at": t, "walkTo": "Game/BuyZones/Register", "within": 0.5}
// holds the stick toward an object the way a player would: along the
// navigation mesh path from where the player stands, toward the next corner
// each frame, relative to the camera the player's movement uses. The path is
// kept while it holds: a new one is asked for only when the target moves or
// the player is pushed off the corridor. The stick is let go once the player
// is within the radius (flat distance). A later step that drives the stick,
// or another walk, ends the walk.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/core/transform.h"

namespace app {

class StickWalk : public engine::Service {
public:
    explicit StickWalk(engine::Engine& engine) : engine::Service(engine) {}

    void Begin(engine::Transform& target, float within);
    // Ends the walk without touching the stick.
    void Cancel() { walking_ = false; }
    bool walking() const { return walking_; }
    // Path queries made since the game started.
    int pathQueries() const { return pathQueries_; }

    // Steers before the frame's updates read the stick.
    void OnPhase(engine::Phase phase) override;

private:
    void Steer();
    void Finish();
    // A fresh path from where the player stands; steering heads straight
    // for the target while there is none.
    void Repath(const glm::vec3& from, const glm::vec3& to);
    // The path no longer leads to the target, or the player was pushed off it.
    bool PathIsStale(const glm::vec3& from, const glm::vec3& to) const;
    glm::vec3 NextWaypoint(const glm::vec3& from, const glm::vec3& to);

    engine::Ref<engine::Transform> target_;
    float within_ = 0.5f;
    bool walking_ = false;
    // The path's corners, the one steered for, and where the target stood when it was made.
    std::vector<glm::vec3> path_;
    size_t next_ = 0;
    glm::vec3 pathTarget_{0.0f};
    bool pathMade_ = false;
    int pathQueries_ = 0;
};

// The "walkTo" step kind.
std::string ParseWalkTo(const nlohmann::json& step, StepAction& action);

}  // namespace app
