/*
 * Finds which triggers and bodies overlap in each physics step, and casts rays against the live
 * colliders. A step refreshes shapes and bounds, sweeps them along X, tests the remaining pairs
 * and hands the sorted result to the contact tracker. The scratch arrays share their indices with
 * live_ and hold good only within that step, while ray casts ask the colliders for their current
 * shapes.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_distance.h"
#include "engine/physics/shape_ray.h"

namespace engine {

void Physics::OnPhase(Phase phase)
{
    if (phase == Phase::Physics) StepTriggers();
}

void Physics::Register(Collider& collider)
{
    if (collider.registered_) return;
    collider.registered_ = true;
    collider.registration_ = ++nextRegistration_;
    // A collider that comes back may have missed steps, so its old answers must not be reused;
    // this forces a real test in its next step.
    collider.stepped_ = false;
    live_.push_back(&collider);
}

void Physics::Unregister(Collider& collider)
{
    if (!collider.registered_) return;
    collider.registered_ = false;
    std::erase(live_, &collider);
    contacts_.Forget(collider);
}

void Physics::StepTriggers()
{
    RefreshShapes();
    SweepForOverlaps();
    // The sweep finds pairs in order of X position; sorting keeps the reporting order from
    // changing as things move.
    std::sort(overlapping_.begin(), overlapping_.end());
    contacts_.Update(overlapping_);
}

void Physics::RefreshShapes()
{
    shapes_.resize(live_.size());
    bounds_.resize(live_.size());
    settled_.resize(live_.size());
    sweepOrder_.clear();
    for (size_t i = 0; i < live_.size(); ++i) {
        Collider& c = *live_[i];
        shapes_[i] = c.worldShape();
        // worldShape() above must run first, since it is what raises shapeVersion_ after a change.
        // The three stepped values are overwritten only after this comparison.
        settled_[i] = c.stepped_ && c.shapeVersion_ == c.steppedShapeVersion_ && c.isTrigger == c.steppedAsTrigger_;
        c.stepped_ = true;
        c.steppedShapeVersion_ = c.shapeVersion_;
        c.steppedAsTrigger_ = c.isTrigger;
        if (shapes_[i].empty) continue;
        bounds_[i] = shapes_[i].bounds();
        sweepOrder_.push_back(i);
    }
}

// Sort and sweep along X: only colliders whose X ranges meet are tested.
void Physics::SweepForOverlaps()
{
    std::sort(sweepOrder_.begin(), sweepOrder_.end(), [&](size_t p, size_t q) {
        return bounds_[p].min.x != bounds_[q].min.x ? bounds_[p].min.x < bounds_[q].min.x : p < q;
    });
    overlapping_.clear();
    sweepActive_.clear();
    for (const size_t i : sweepOrder_) {
        const float start = bounds_[i].min.x;
        // Starts only grow along the sweep, so a range that ended before this one cannot meet a
        // later one. With A [0, 2], B [1, 3] and C [2.5, 4], B is tested against A, then A is
        // dropped and C is tested against B alone.
        std::erase_if(sweepActive_, [&](size_t j) { return bounds_[j].max.x < start; });
        for (const size_t j : sweepActive_) TestPair(i, j);
        sweepActive_.push_back(i);
    }
}

void Physics::TestPair(size_t first, size_t second)
{
    Collider* p = live_[first];
    Collider* q = live_[second];
    if (p->isTrigger == q->isTrigger) return;
    // Colliders of one object are one thing: they never meet each other.
    if (&p->object() == &q->object()) return;
    if (!bounds_[first].Overlaps(bounds_[second])) return;
    Collider* trigger = p->isTrigger ? p : q;
    Collider* body = p->isTrigger ? q : p;
    const TriggerPair pair{trigger, body, trigger->registration_, body->registration_};
    // Two colliders that stood still meet exactly as they did a step ago:
    // a zone over the floor or a counter is not tested again every step.
    const bool meet = settled_[first] && settled_[second] ? contacts_.Holds(pair)
                                                           : ShapesOverlap(shapes_[first], shapes_[second]);
    if (meet) overlapping_.push_back(pair);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit* hit,
                      bool hitTriggers) const
{
    return Raycast(origin, direction, maxDistance, RaycastOptions{layerMask, hitTriggers, nullptr}, hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const RaycastOptions& options,
                      RaycastHit* hit) const
{
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused as well; an infinite maxDistance is
    // allowed and becomes the largest float below.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
    const glm::vec3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    // The box is cut at 1e6 units so that a huge reach cannot overflow its corners.
    const Aabb rayBounds{glm::min(origin, origin + unit * std::min(reach, 1e6f)),
                         glm::max(origin, origin + unit * std::min(reach, 1e6f))};

    RayShapeHit best;
    best.distance = reach;
    Collider* bestCollider = nullptr;
    for (Collider* c : live_) {
        if (c->isTrigger && !options.hitTriggers) continue;
        if ((LayerBit(c->object().layer()) & options.layerMask) == 0) continue;
        if (options.ignored == &c->object()) continue;
        const WorldShape& shape = c->worldShape();
        if (shape.empty || !shape.bounds().Overlaps(rayBounds)) continue;
        RayShapeHit candidate;
        // The first hit is taken without comparing, so one reported at exactly maxDistance counts.
        // Later ones must be strictly nearer, so on a tie the collider registered first wins.
        if (IntersectRay(shape, origin, unit, best.distance, candidate) &&
            (!bestCollider || candidate.distance < best.distance)) {
            best = candidate;
            bestCollider = c;
        }
    }
    if (!bestCollider) return false;
    if (hit) *hit = {origin + unit * best.distance, best.normal, best.distance, bestCollider};
    return true;
}

}  // namespace engine
