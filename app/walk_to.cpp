#include "app/walk_to.h"

#include <cmath>
#include <vector>

#include "engine/cameras/camera.h"
#include "engine/core/engine.h"
#include "engine/input/joystick.h"
#include "engine/math/vector_math.h"
#include "engine/navigation/navigation.h"
#include "game/controllers/player_controller.h"

namespace app {

namespace {

constexpr float kDefaultWithin = 0.5f;
// A corner closer than this counts as reached: steer for the one after it.
constexpr float kCornerReached = 0.3f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(engine::Flatten(b - a)); }

// Where to head for next: the first path corner not yet reached, or the
// target itself when the mesh has no path.
glm::vec3 NextWaypoint(engine::Engine& engine, const glm::vec3& from, const glm::vec3& to)
{
    std::vector<glm::vec3> corners;
    const engine::NavMesh& mesh = engine.Get<engine::Navigation>().mesh();
    if (!mesh.IsBuilt() || !mesh.FindPath(from, to, corners)) return to;
    for (const glm::vec3& corner : corners)
        if (FlatDistance(from, corner) > kCornerReached) return corner;
    return to;
}

// The stick that moves the player along the flat direction `dir`, through the
// same camera axes the player's movement reads.
glm::vec2 StickToward(const glm::vec3& dir)
{
    const engine::Camera* cam = engine::Camera::main();
    const glm::vec3 forward = engine::NormalizeSafe(engine::Flatten(cam ? cam->forward() : glm::vec3(0, 0, 1)));
    const glm::vec3 right = engine::NormalizeSafe(engine::Flatten(cam ? cam->right() : glm::vec3(1, 0, 0)));
    const glm::vec2 axes{glm::dot(dir, right), glm::dot(dir, forward)};
    const float length = glm::length(axes);
    return length > 0.0f ? axes / length : glm::vec2(0.0f, 1.0f);
}

}  // namespace

void StickWalk::Begin(std::string targetPath, float within)
{
    target_ = std::move(targetPath);
    within_ = within;
    walking_ = true;
}

void StickWalk::OnPhase(engine::Phase phase)
{
    if (phase == engine::Phase::Physics && walking_) Steer();
}

void StickWalk::Finish()
{
    walking_ = false;
    engine().Get<engine::Joystick>().Release();
}

void StickWalk::Steer()
{
    const game::PlayerController* player = game::PlayerController::Instance.get();
    const engine::Object* target = engine().Find(target_);
    // The player or the target went away with a scene change: nothing to walk to.
    if (!player || !target) {
        Finish();
        return;
    }
    const glm::vec3 from = player->transform().position();
    const glm::vec3 to = target->transform().position();
    if (FlatDistance(from, to) <= within_) {
        Finish();
        return;
    }
    const glm::vec3 dir = engine::NormalizeSafe(engine::Flatten(NextWaypoint(engine(), from, to) - from));
    engine().Get<engine::Joystick>().Set(StickToward(dir));
}

std::string ParseWalkTo(const nlohmann::json& step, StepAction& action)
{
    if (!step["walkTo"].is_string() || step["walkTo"].get<std::string>().empty())
        return "\"walkTo\" needs the path of an object";
    const std::string path = step["walkTo"].get<std::string>();
    float within = kDefaultWithin;
    if (step.contains("within")) {
        const nlohmann::json& w = step["within"];
        if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() <= 0.0)
            return "\"within\" needs a distance above 0";
        within = w.get<float>();
    }
    action = [path, within](engine::Engine& engine) {
        if (!engine.Find(path)) return "no object at \"" + path + "\"";
        if (!game::PlayerController::Instance) return std::string("no player to walk");
        engine.Get<StickWalk>().Begin(path, within);
        return std::string();
    };
    return {};
}

}  // namespace app
