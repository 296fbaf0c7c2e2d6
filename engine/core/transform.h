#pragma once
// Position, rotation and scale in a parent hierarchy. Euler angles are in
// degrees, applied Z, then X, then Y (yaw last), and read back normalised to
// [0, 360). The world pose is computed when first read after a change to
// this transform or any of its parents, and kept until the next one.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    std::weak_ptr<const void> LifeToken() const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p)
    {
        localPosition_ = p;
        Invalidate();
    }
    void SetLocalRotation(const glm::quat& q)
    {
        localRotation_ = glm::normalize(q);
        Invalidate();
    }
    void SetLocalScale(const glm::vec3& s)
    {
        localScale_ = s;
        Invalidate();
    }
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const { return World().position; }
    glm::quat rotation() const { return World().rotation; }
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const { return World().scale; }
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorld() const { return World().matrix; }
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorldPose the object stays where it is on screen.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for this many children, for a parent whose children come and go.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    int siblingIndex() const;
    // Moves this transform within its parent's children (the order lists are laid out in).
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    // Child by slash-separated path of names, relative to this transform.
    Transform* Find(std::string_view path) const;

    // Changes each time the world pose is computed anew: what is derived
    // from the pose (a collider's world shape) is current while it holds.
    uint64_t worldVersion() const { return World().version; }

private:
    friend class Object;
    friend class Engine;

    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
        uint64_t version = 0;
        // The inverse, worked out when first needed.
        mutable glm::mat4 inverse{1.0f};
        mutable bool inverseKnown = false;
        mutable bool singular = false;
    };

    const WorldPose& World() const
    {
        if (stale_) Recompute();
        return world_;
    }
    void Recompute() const;
    // Marks this pose and every pose below it stale. A stale pose has only
    // stale poses below it, so the walk stops at the first one.
    void Invalidate();
    void SetParentLink(Transform* parent);

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable WorldPose world_;
    mutable bool stale_ = true;
};

// Euler (degrees, Z then X then Y) to quaternion and back.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

}  // namespace engine
