/*
 * Holds the node of the scene tree. An object owns its components and embeds its Transform, while
 * the parent and child links live in the transforms, so a search up or down steps through parent()
 * or children() and comes back through Transform::object(). Lookups by type scan components_ with
 * dynamic_cast, and the Component versions at the end forward to the object the component sits on.
 */
#pragma once
// Scene objects: a name, an active flag, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

// Stays incomplete until component.h is included below the class; the template bodies that need
// its full definition therefore follow that include.
class Component;
class Engine;

class Object : public Tracked {
public:
    Object(Engine& engine, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activating wakes components that never woke, then enables them;
    // deactivating disables every live component below.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Scene the object belongs to: a build index, or -1 once kept across loads.
    int scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }
    // Path of names from the root, e.g. "Game/Player".
    std::string path() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by the transform when the parent changed: re-evaluates activity.
    void HierarchyActivityChanged(bool wasActiveInHierarchy);

private:
    friend class Engine;
    friend class ObjectBuilder;
    // Gathers base pointers so the tree walk needs no template; GetComponentsInChildren filters
    // the result by type.
    void CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const;

    // A reference, so an object stays with one engine for its whole life.
    Engine& engine_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool doomed_ = false;
    int layer_ = 0;
    int scene_ = 0;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T>
T* Object::AddComponent()
{
    // T needs a default constructor, which runs before the object is handed the component. The
    // cast relies on the overload returning the very component it was given.
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* Object::GetComponent() const
{
    // dynamic_cast lets T be a base class or an interface as well as the exact type; the first
    // match in components_ order wins.
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const
{
    // Tested again at each level of the recursion, so an inactive child is passed over with
    // everything below it.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    // Depth first, own components before children: with children A and B in that order, a match
    // deep under A is returned before one directly on B.
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children())
        if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const
{
    // Starts at this object itself and ignores active flags on the way up.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->object().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<Component*> all;
    CollectComponentsInChildren(all, includeInactive);
    std::vector<T*> out;
    for (Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const
{
    return object_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return object_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const
{
    return object_->GetComponentInParent<T>();
}

}  // namespace engine
