/*
 * Keeps the local position, rotation and scale as the source and derives the world pose from them
 * on demand. Setters write local values and call Invalidate, which marks the subtree stale; the
 * next read goes through World() to Recompute, which takes the parent's pose first. World-space
 * setters convert into the parent's space and store the local result. Re-parenting also tells the
 * owning object, which re-evaluates its activity.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"

namespace engine {

namespace {

float Normalise360(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Values a hair under a full turn read as 0: -0.00001 becomes about 359.99999 and then 0,
    // while -90 becomes 270.
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& qIn)
{
    const glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; m[col][row].
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // With pitch at 90 only yaw minus roll is left: (90, 30, 10) reads back as about (90, 20,
        // 0), the same rotation.
        z = 0.0f;
    }
    return {Normalise360(glm::degrees(x)), Normalise360(glm::degrees(y)), Normalise360(glm::degrees(z))};
}

// Shares the owner's token, so a Ref to a transform empties together with its object.
std::weak_ptr<const void> Transform::LifeToken() const { return owner_.LifeToken(); }

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    localRotation_ = QuatFromEuler(degrees);
    Invalidate();
}

namespace {
// One counter for all transforms, so no two computed poses share a version; 0 means never
// computed.
uint64_t lastWorldVersion = 0;
}

void Transform::Recompute() const
{
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        const WorldPose& up = parent_->World();
        world_.matrix = up.matrix * local;
        world_.rotation = glm::normalize(up.rotation * localRotation_);
        world_.position = glm::vec3(up.matrix * glm::vec4(localPosition_, 1.0f));
        // Multiplied per axis, without regard to rotation between parent and child; the matrix
        // carries the combined effect.
        world_.scale = up.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.rotation = localRotation_;
        world_.position = localPosition_;
        world_.scale = localScale_;
    }
    world_.inverseKnown = false;
    world_.version = ++lastWorldVersion;
    stale_ = false;
}

void Transform::Invalidate()
{
    if (stale_) return;
    stale_ = true;
    for (Transform* child : children_) child->Invalidate();
}

void Transform::SetParentLink(Transform* parent)
{
    parent_ = parent;
    stale_ = false;
    Invalidate();
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }

void Transform::SetPosition(const glm::vec3& p)
{
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Invalidate();
}

void Transform::SetRotation(const glm::quat& q)
{
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    Invalidate();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    const WorldPose& pose = World();
    // Worked out once per pose, as Recompute clears inverseKnown. The cut-off is on the
    // determinant: a uniform scale of 0.00005 gives 1.25e-13 and counts as singular.
    if (!pose.inverseKnown) {
        // A zero scale has no inverse; such a transform maps everything to its origin.
        pose.singular = std::abs(glm::determinant(pose.matrix)) < 1e-12f;
        if (!pose.singular) pose.inverse = glm::inverse(pose.matrix);
        pose.inverseKnown = true;
    }
    if (pose.singular) return glm::vec3(0.0f);
    return glm::vec3(pose.inverse * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose)
{
    if (newParent == parent_ || newParent == this) return;
    // A parent from this transform's own subtree would close a loop, and walks up to the root
    // would never end.
    if (newParent && newParent->IsChildOf(this)) return;
    // Read before the link changes, since afterwards these would give the pose under the new
    // parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    SetParentLink(newParent);
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A child of world scale 6 under a parent of scale 2 gets local scale 3. An axis where the
        // parent is nearly 0 keeps its local value, which avoids dividing by zero.
        for (int i = 0; i < 3; ++i)
            localScale_[i] = std::abs(parentScale[i]) > 1e-8f ? worldScale[i] / parentScale[i] : localScale_[i];
        Invalidate();
    }
    owner_.HierarchyActivityChanged(wasActive);
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

void Transform::SetAsFirstSibling()
{
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

void Transform::SetAsLastSibling()
{
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.push_back(this);
}

int Transform::siblingIndex() const
{
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // Starts at this transform, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts and "." are skipped, so "A//B" equals "A/B", and an empty path gives this
        // transform.
        if (name.empty() || name == ".") continue;
        const Transform* next = nullptr;
        // The first child with the name is taken with no going back: if two are called A and only
        // the second holds B, "A/B" finds nothing.
        for (const Transform* child : current->children_)
            if (child->object().name() == name) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
