#pragma once
// Input-script walks: {"at": t, "walkTo": "Game/BuyZones/Register", "within": 0.5}
// holds the stick toward an object the way a player would: along the
// navigation mesh path from where the player stands, toward the next corner
// each frame, relative to the camera the player's movement uses. The stick is
// let go once the player is within the radius (flat distance). A later step
// that drives the stick, or another walk, ends the walk.
#include <nlohmann/json.hpp>
#include <string>

#include "app/input_script.h"
#include "engine/core/service.h"

namespace app {

class StickWalk : public engine::Service {
public:
    explicit StickWalk(engine::Engine& engine) : engine::Service(engine) {}

    void Begin(std::string targetPath, float within);
    // Ends the walk without touching the stick.
    void Cancel() { walking_ = false; }
    bool walking() const { return walking_; }

    // Steers before the frame's updates read the stick.
    void OnPhase(engine::Phase phase) override;

private:
    void Steer();
    void Finish();

    std::string target_;
    float within_ = 0.5f;
    bool walking_ = false;
};

// The "walkTo" step kind.
std::string ParseWalkTo(const nlohmann::json& step, StepAction& action);

}  // namespace app
