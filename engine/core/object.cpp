/*
 * Holds an object's own active flag, derives its activity from the parent chain, and passes
 * changes of that activity down the sub-tree. SetActive hands the earlier state to
 * HierarchyActivityChanged, which sends newly active objects to Engine::Awaken and has the
 * components of deactivated ones recheck their live state. Added components are registered first
 * and then awakened, unless content is being built.
 */
#include "engine/core/object.h"

#include "engine/core/engine.h"
#include "engine/core/scratch.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const
{
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->object().activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    // Read before the flag flips: under an inactive parent both answers are false, and no
    // component is touched.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActivityChanged(was);
}

std::string Object::path() const
{
    std::string result = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) result = t->object().name_ + "/" + result;
    return result;
}

Component* Object::AddComponent(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    // The owner must be set before Awaken, whose Wake and OnEnabled callbacks may use object() or
    // engine().
    c->object_ = this;
    components_.push_back(std::move(component));
    engine_.Register(c);
    if (activeInHierarchy() && !engine_.building()) engine_.Awaken({this});
    return c;
}

namespace {

// Objects of the sub-tree that are active in the hierarchy, depth-first.
void CollectActive(Object& object, std::vector<Object*>& out)
{
    // An inactive object hides everything below it, so the descent ends here.
    if (!object.activeSelf()) return;
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectActive(child->object(), out);
}

void RefreshTree(Object& object)
{
    // Setting the same value changes no flag but makes a woken component recheck whether it is
    // live.
    for (const auto& c : object.components()) c->SetEnabled(c->enabled());
    for (Transform* child : object.transform().children()) RefreshTree(child->object());
}

}  // namespace

void Object::HierarchyActivityChanged(bool wasActiveInHierarchy)
{
    const bool now = activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now) {
        Scratch<Object*> activated;
        // Collected in full before any Wake runs, as those callbacks may change the tree.
        CollectActive(*this, *activated);
        engine_.Awaken(*activated);
    } else {
        RefreshTree(*this);
    }
}

void Object::CollectComponentsInChildren(std::vector<Component*>& out, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) out.push_back(c.get());
    for (const Transform* child : transform_.children())
        child->object().CollectComponentsInChildren(out, includeInactive);
}

}  // namespace engine
