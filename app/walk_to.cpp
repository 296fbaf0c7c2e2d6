/*
 * Turns a scripted walk into stick input, one physics phase at a time. ParseWalkTo checks a step
 * and leaves an action that looks the target up when it runs and calls Begin; from then on OnPhase
 * calls Steer, which measures the distance left, asks NextWaypoint where to head and sets the
 * joystick. The path, its corner index and the target's position at query time are kept between
 * phases, and PathIsStale decides when Repath replaces them.
 */
#include "app/walk_to.h"

#include <algorithm>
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
// A target that moved this far, or a player this far off the path's current
// leg (pushed by passengers), asks for a new path.
constexpr float kTargetMoved = 0.25f;
constexpr float kCorridorWidth = 1.0f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(engine::Flatten(b - a)); }

// Flat distance from p to the segment a-b.
float FlatDistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 ab = engine::Flatten(b - a);
    const float length2 = glm::dot(ab, ab);
    // A segment of no length would divide by zero, so t stays 0 and the distance is taken to a.
    // The clamp keeps the nearest point between the ends: with a = (0,0,0), b = (4,0,0) and p =
    // (6,0,1), t is 1.5 before it and 1 after, which gives about 2.24.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(engine::Flatten(p - a), ab) / length2, 0.0f, 1.0f) : 0.0f;
    return FlatDistance(p, a + ab * t);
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
    // Scaling to length 1 gives a full push however far the waypoint is; a zero length cannot be
    // scaled and falls back to straight up the stick.
    return length > 0.0f ? axes / length : glm::vec2(0.0f, 1.0f);
}

}  // namespace

void StickWalk::Begin(engine::Transform& target, float within)
{
    target_.Reset(&target);
    within_ = within;
    walking_ = true;
    // Corners kept from an earlier walk lead elsewhere, so the first Steer must query again.
    pathMade_ = false;
}

void StickWalk::OnPhase(engine::Phase phase)
{
    if (phase == engine::Phase::Physics && walking_) Steer();
}

void StickWalk::Finish()
{
    walking_ = false;
    // Unlike Cancel, this also lets go of the stick that the last Steer set.
    engine().Get<engine::Joystick>().Release();
}

void StickWalk::Repath(const glm::vec3& from, const glm::vec3& to)
{
    ++pathQueries_;
    // Set even when the query below fails, so a target that cannot be reached is not searched for
    // again on each phase, only after it has moved.
    pathMade_ = true;
    pathTarget_ = to;
    next_ = 0;
    const engine::NavMesh& mesh = engine().Get<engine::Navigation>().mesh();
    if (!mesh.IsBuilt() || !mesh.FindPath(from, to, path_)) path_.clear();
}

bool StickWalk::PathIsStale(const glm::vec3& from, const glm::vec3& to) const
{
    if (!pathMade_ || FlatDistance(pathTarget_, to) > kTargetMoved) return true;
    if (path_.empty() || next_ >= path_.size()) return false;
    // While next_ is 0 both ends are the first corner, so the distance is measured to that single
    // point.
    const glm::vec3& legStart = next_ > 0 ? path_[next_ - 1] : path_.front();
    return FlatDistanceToSegment(from, legStart, path_[next_]) > kCorridorWidth;
}

glm::vec3 StickWalk::NextWaypoint(const glm::vec3& from, const glm::vec3& to)
{
    // Comes before corners are skipped: Repath puts next_ back to 0, and the loop then drops the
    // corners the player already stands on.
    if (PathIsStale(from, to)) Repath(from, to);
    while (next_ < path_.size() && FlatDistance(from, path_[next_]) <= kCornerReached) ++next_;
    return next_ < path_.size() ? path_[next_] : to;
}

void StickWalk::Steer()
{
    const game::PlayerController* player = game::PlayerController::Instance.get();
    const engine::Transform* target = target_.get();
    // The player or the target went away with a scene change: nothing to walk to.
    if (!player || !target) {
        Finish();
        return;
    }
    const glm::vec3 from = player->transform().position();
    const glm::vec3 to = target->position();
    // Tested before any steering, so a walk begun inside the radius ends without a path query.
    if (FlatDistance(from, to) <= within_) {
        Finish();
        return;
    }
    const glm::vec3 dir = engine::NormalizeSafe(engine::Flatten(NextWaypoint(from, to) - from));
    engine().Get<engine::Joystick>().Set(StickToward(dir));
}

std::string ParseWalkTo(const nlohmann::json& step, StepAction& action)
{
    // The caller must pass only steps that have this key, since indexing a const json by a missing
    // key is undefined.
    if (!step["walkTo"].is_string() || step["walkTo"].get<std::string>().empty())
        return "\"walkTo\" needs the path of an object";
    const std::string path = step["walkTo"].get<std::string>();
    float within = kDefaultWithin;
    if (step.contains("within")) {
        const nlohmann::json& w = step["within"];
        // The type is tested first because get throws on a string.
        if (!w.is_number() || !std::isfinite(w.get<double>()) || w.get<double>() <= 0.0)
            return "\"within\" needs a distance above 0";
        within = w.get<float>();
    }
    // Path and radius are captured by value because the action outlives this call. The object is
    // looked up when the step runs, so it may belong to a scene loaded after parsing; an empty
    // string reports success.
    action = [path, within](engine::Engine& engine) {
        engine::Object* target = engine.Find(path);
        if (!target) return "no object at \"" + path + "\"";
        if (!game::PlayerController::Instance) return std::string("no player to walk");
        engine.Get<StickWalk>().Begin(target->transform(), within);
        return std::string();
    };
    return {};
}

}  // namespace app
