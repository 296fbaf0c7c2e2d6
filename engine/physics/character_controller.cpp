#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_distance.h"

namespace engine {

namespace {

constexpr int kPushOutIterations = 4;
constexpr int kMaxSubsteps = 256;
constexpr float kGroundProbe = 0.05f;
// Contacts facing up at least this much count as ground (about 60 degrees).
constexpr float kGroundNormalY = 0.5f;
constexpr float kTiny = 1e-6f;

glm::vec3 Horizontal(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void CharacterController::Move(glm::vec3 delta)
{
    // Like the best-known engines, a controller that is not live does not move.
    if (!isLive()) return;
    const glm::vec3 start = transform().position();
    startPosition_ = start;
    startShape_ = worldShape();
    glm::vec3 end = start + delta;
    stoppedByGround_ = false;
    if (!startShape_.empty) {
        GatherSolids(delta);
        end = Slide(start, delta, stoppedByGround_);
        end = TryStepUp(start, delta, end, stoppedByGround_);
    }
    transform().SetPosition(end);
    const float dt = engine().time().deltaTime;
    velocity_ = dt > 0.0f ? (end - start) / dt : glm::vec3(0.0f);
}

bool CharacterController::isGrounded() const { return stoppedByGround_ || GroundBelow(); }

// Solids near the whole move, so the many small steps test only those.
void CharacterController::GatherSolids(const glm::vec3& delta)
{
    const Aabb from = startShape_.bounds();
    const Aabb to{from.min + delta, from.max + delta};
    const Aabb reach = from.United(to).Grown(skinWidth + stepOffset + kGroundProbe);
    solids_.clear();
    for (const Collider* c : engine().Get<Physics>().colliders()) {
        if (c->isTrigger || &c->object() == &object()) continue;
        const WorldShape& shape = c->worldShape();
        if (!shape.empty && shape.bounds().Overlaps(reach)) solids_.push_back(shape);
    }
}

// Small steps, each followed by pushing out of what it ran into: what is
// left of the motion runs along the surface, so walls are slid along.
glm::vec3 CharacterController::Slide(const glm::vec3& from, const glm::vec3& delta, bool& stoppedByGround) const
{
    const float length = glm::length(delta);
    if (length < kTiny) return from;
    // Shorter than the radius, so no step can jump past a surface.
    const float maxStep = std::max(startShape_.radius * 0.5f, 0.01f);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / maxStep)), 1, kMaxSubsteps);
    const glm::vec3 step = delta / static_cast<float>(steps);
    glm::vec3 position = from;
    bool touchedGround = false;
    for (int i = 0; i < steps; ++i) position = PushOut(position + step, touchedGround);
    if (delta.y < 0.0f && touchedGround) stoppedByGround = true;
    return position;
}

glm::vec3 CharacterController::PushOut(glm::vec3 position, bool& touchedGround) const
{
    for (int iteration = 0; iteration < kPushOutIterations; ++iteration) {
        bool pushed = false;
        for (const WorldShape& solid : solids_) {
            WorldShape me = startShape_.Moved(position - startPosition_);
            me.radius += skinWidth;
            const Contact contact = RoundedContact(me, solid);
            if (contact.separation >= 0.0f) continue;
            position += contact.normal * -contact.separation;
            if (contact.normal.y >= kGroundNormalY) touchedGround = true;
            pushed = true;
        }
        if (!pushed) break;
    }
    return position;
}

// A blocked walk is tried again lifted by stepOffset; it is kept when it gets
// further and lands on something.
glm::vec3 CharacterController::TryStepUp(const glm::vec3& start, const glm::vec3& delta, const glm::vec3& slid,
                                         bool& stoppedByGround) const
{
    const glm::vec3 walk = Horizontal(delta);
    const float walkLength = glm::length(walk);
    if (stepOffset <= 0.0f || walkLength < kTiny) return slid;
    const glm::vec3 direction = walk / walkLength;
    const float reached = glm::dot(slid - start, direction);
    if (reached >= walkLength * 0.99f) return slid;

    bool ignored = false;
    const glm::vec3 lifted = Slide(start, {0.0f, stepOffset, 0.0f}, ignored);
    const glm::vec3 across = Slide(lifted, walk, ignored);
    bool landed = false;
    const float drop = (lifted.y - start.y) - std::min(delta.y, 0.0f);
    const glm::vec3 settled = Slide(across, {0.0f, -drop, 0.0f}, landed);
    if (!landed || glm::dot(settled - start, direction) <= reached + kTiny) return slid;
    stoppedByGround = true;
    return settled;
}

bool CharacterController::GroundBelow() const
{
    if (!isLive()) return false;
    const WorldShape& shape = worldShape();
    if (shape.empty) return false;
    const glm::vec3 foot = shape.a.y < shape.b.y ? shape.a : shape.b;
    RaycastOptions options;
    options.ignored = &object();
    return engine().Get<Physics>().Raycast(foot, {0.0f, -1.0f, 0.0f}, shape.radius + skinWidth + kGroundProbe,
                                           options);
}

}  // namespace engine
