/*
 * Runs the frame and carries every object and component from registration to release. Awaken wakes
 * and enables new components, RefreshLive queues their Start, and RunPendingStarts puts them on
 * the update lists that Step walks. Destruction has stages: Destroy only queues, FlushDestroys
 * runs the callbacks, RemoveDestroyed moves the dead to the graveyards, and Bury frees them once
 * no BusyScope is left. Raw component pointers held by a running loop therefore stay valid until
 * the outermost scope closes.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/content/component_registry.h"
#include "engine/core/scratch.h"

namespace engine {

namespace {
Engine* current = nullptr;

struct WakeEntry {
    Component* component;
    int order;
    size_t index;
};
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), previous_(current) { current = this; }

// Services hear of the shutdown while objects still exist, then objects get their destroy
// callbacks, then services are told again and released. The current engine is restored last, so
// Engine::Current() still answers with this engine in all that code.
Engine::~Engine()
{
    // By index: a service's last work may make another.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->Shutdown();
    for (Object* root : roots()) Destroy(root);
    FlushDestroys();
    routines_.StopAll();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->AfterTeardown();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    current = previous_;
}

Engine& Engine::Current()
{
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Service& Engine::GetService(std::type_index type, std::unique_ptr<Service> (*make)(Engine&))
{
    if (const auto it = serviceIndex_.find(type); it != serviceIndex_.end()) return *services_[it->second];
    // The factory runs before the push, so a service it asks for is stored first. If making A
    // requests B, B gets index 0 and A index 1, and teardown from the back releases A before B.
    // Indices stay valid because services are removed only in the destructor.
    services_.push_back(make(*this));
    serviceIndex_.emplace(type, services_.size() - 1);
    return *services_.back();
}

void Engine::RunPhase(Phase phase)
{
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnPhase(phase);
}

void Engine::Step(float dt)
{
    const BusyScope busy(*this);
    dt = std::clamp(dt, 0.0f, FrameTime::kMaxDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    // Scaled and unscaled clocks run side by side: an unclamped dt of 0.1 at scale 0.5 adds 0.05
    // to time and 0.1 to unscaledTime.
    time_.deltaTime = dt * time_.effectiveScale();
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    routines_.SetClock(time_.frameCount, time_.time, time_.unscaledTime);

    RunPendingStarts();
    RunPhase(Phase::Physics);

    updates_.Walk([](Component* c) { c->Update(); });

    routines_.ResumeDue(time_.frameCount, time_.time, time_.unscaledTime);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Tweens);

    RunPendingStarts();
    lateSteps_.Walk([](Component* c) { c->LateStep(); });

    FlushDestroys();
    RunPhase(Phase::EndOfFrame);
}

Engine::BusyScope::~BusyScope()
{
    if (--engine_.busy_ == 0) engine_.Bury();
}

void Engine::Bury()
{
    // Components destroyed alone go first, while the objects they point to still exist.
    componentGraveyard_.clear();
    graveyard_.clear();
}

void Engine::RefreshLoops(Component& c)
{
    // A component must have started before it is updated. inUpdates_ and inLateSteps_ mirror list
    // membership, so repeated calls change nothing, and order_ is the key for both insertion and
    // removal, so it must not change while the component is listed.
    const bool running = c.live_ && c.started_ && !c.destroyed_;
    const bool update = running && !c.noUpdate_;
    if (update != c.inUpdates_) {
        c.inUpdates_ = update;
        if (update) updates_.Insert(&c, c.order_);
        else updates_.Remove(c.order_);
    }
    const bool late = running && !c.noLateStep_;
    if (late != c.inLateSteps_) {
        c.inLateSteps_ = late;
        if (late) lateSteps_.Insert(&c, c.order_);
        else lateSteps_.Remove(c.order_);
    }
}

Object* Engine::CreateObject(std::string name, Transform* parent)
{
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object* object = objects_.back().get();
    object->scene_ = activeScene_;
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void Engine::Register(Component* component)
{
    if (const ComponentType* type = ComponentRegistry::Instance().Find(typeid(*component))) {
        component->typeName_ = &type->name;
        component->executionOrder_ = type->executionOrder;
    }
    // Numbers start at 1 and are never reused, so update order follows registration and not the
    // registry's execution order, which Awaken uses.
    component->order_ = ++nextOrder_;
    components_.push_back(component);
}

void Engine::QueueStart(Component* component)
{
    if (component->startQueued_) return;
    component->startQueued_ = true;
    pendingStarts_.push_back(component);
}

void Engine::Awaken(const std::vector<Object*>& created)
{
    const BusyScope busy(*this);
    Scratch<WakeEntry> entries;
    for (Object* o : created)
        for (const auto& c : o->components_) entries->push_back({c.get(), c->executionOrder_, entries->size()});
    // By execution order, then in the order made.
    std::sort(entries->begin(), entries->end(), [](const WakeEntry& a, const WakeEntry& b) {
        // The index settles ties because std::sort does not keep equal entries in order. Execution
        // orders 0, -5, 0 at indices 0, 1, 2 wake as 1, 0, 2.
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const WakeEntry& e : *entries) {
        Component* c = e.component;
        Object& o = *c->object_;
        // An object destroyed while waking stops there: no enable, start or update.
        if (o.destroyPending_ || c->destroyed_ || !o.activeInHierarchy()) continue;
        // A reactivated object comes through here again with components already woken; they skip
        // Wake and are only enabled. waking_ lets StartRoutine accept routines while live_ is
        // still false.
        if (!c->woken_) {
            c->woken_ = true;
            c->waking_ = true;
            c->Wake();
            c->waking_ = false;
            if (o.destroyPending_ || c->destroyed_) continue;
        }
        c->RefreshLive();
        // Routines started in wake live only as long as the component does.
        if (!c->live_) routines_.StopAllOf(c);
    }
}

void Engine::RunPendingStarts()
{
    const BusyScope busy(*this);
    while (!pendingStarts_.empty()) {
        Scratch<Component*> batch;
        // Swapping the queue out lets a Start queue more components safely; the outer loop takes
        // them in the same call.
        batch->swap(pendingStarts_);
        for (Component* c : *batch) {
            // Cleared before the checks, so a component disabled ahead of its Start is dropped
            // here and can queue again when it next goes live.
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_ || !c->live_) continue;
            // Set before Start, so disabling and enabling inside it cannot queue a second one.
            c->started_ = true;
            c->Start();
            RefreshLoops(*c);
        }
    }
}

void Engine::Destroy(Object* object)
{
    if (!object || object->destroyPending_) return;
    Scratch<Object*> stack;
    stack->push_back(object);
    while (!stack->empty()) {
        Object* o = stack->back();
        stack->pop_back();
        // The whole sub-tree is marked at once, so Find passes over a doomed root and Awaken wakes
        // nothing in it, though callbacks wait for the flush. Only the top object is queued;
        // DestroyTree finds the rest.
        o->destroyPending_ = true;
        for (Transform* child : o->transform().children()) stack->push_back(&child->object());
    }
    pendingDestroyObjects_.push_back(object);
}

void Engine::Destroy(Component* component)
{
    if (!component || component->destroyed_) return;
    pendingDestroyComponents_.push_back(component);
}

void Engine::DestroyImmediately(Object* object)
{
    Destroy(object);
    // This runs every queued destroy, not just this object's. Inside a frame the memory still
    // waits for the outermost scope.
    FlushDestroys();
}

void Engine::KeepAcrossScenes(Object* object)
{
    if (!object) return;
    // Only the root of the hierarchy is marked, even when a child is passed.
    object->transform().root()->object().scene_ = -1;
}

void Engine::DestroyTree(Object* root)
{
    Scratch<Object*> tree;
    Scratch<Object*> stack;
    stack->push_back(root);
    while (!stack->empty()) {
        Object* o = stack->back();
        stack->pop_back();
        tree->push_back(o);
        // Children are pushed in reverse because the stack pops the last one first; callbacks then
        // run parent first and siblings in their listed order.
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack->push_back(&(*it)->object());
    }
    // By index: a callback may add components to an object that is going.
    for (Object* o : *tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->live_) continue;
            c->live_ = false;
            routines_.StopAllOf(c);
            RefreshLoops(*c);
            c->OnDisabled();
        }
    // A second pass, so the live components of the whole tree are disabled before the first
    // OnDestroyed runs. Components that never woke get no OnDestroyed.
    for (Object* o : *tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            routines_.StopAllOf(c);
            RefreshLoops(*c);
            if (c->woken_) c->OnDestroyed();
        }
    // Marked only after every callback: a nested flush started by one of them runs EndLives over
    // all doomed objects, and must not end this tree while its callbacks are still running.
    for (Object* o : *tree) o->doomed_ = true;
    if (Transform* parent = root->transform().parent_) {
        std::erase(parent->children_, &root->transform());
        root->transform().SetParentLink(nullptr);
    }
}

void Engine::FlushDestroys()
{
    const BusyScope busy(*this);
    // A flush asked for from a destroy callback runs the callbacks at once;
    // the lists are tidied when the outermost flush ends.
    ++flushDepth_;
    // Callbacks may queue further destroys, so this repeats until both lists are empty.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        tidyPending_ = true;
        Scratch<Component*> components;
        components->swap(pendingDestroyComponents_);
        std::erase_if(*components, [](Component* c) { return c->destroyed_; });
        for (Component* c : *components) {
            // destroyed_ is set only during a flush, so one component can be queued twice, or be
            // destroyed by a nested flush from an earlier callback.
            if (c->destroyed_) continue;
            if (c->live_) {
                c->live_ = false;
                routines_.StopAllOf(c);
                RefreshLoops(*c);
                c->OnDisabled();
            }
            c->destroyed_ = true;
            RefreshLoops(*c);
            if (c->woken_) c->OnDestroyed();
            leaving_.push_back(c);
        }
        Scratch<Object*> objects;
        objects->swap(pendingDestroyObjects_);
        // A root whose ancestor is also going is torn down with it.
        std::erase_if(*objects, [&](Object* o) {
            // With both a parent and its child queued, the child is dropped here and DestroyTree
            // reaches it through the parent.
            for (Transform* t = o->transform().parent(); t; t = t->parent())
                if (std::find(objects->begin(), objects->end(), &t->object()) != objects->end()) return true;
            return false;
        });
        for (Object* o : *objects) DestroyTree(o);
        EndLives(*components);
    }
    if (--flushDepth_ == 0 && tidyPending_) RemoveDestroyed();
}

void Engine::EndLives(const std::vector<Component*>& alone)
{
    for (const auto& o : objects_) {
        if (!o->doomed_) continue;
        for (const auto& c : o->components_) {
            // Catches a component that a callback added to an object the destroy pass had already
            // left; RemoveDestroyed relies on this flag to drop its raw pointer from components_.
            c->destroyed_ = true;
            c->EndLife();
        }
        o->EndLife();
    }
    for (Component* c : alone) c->EndLife();
}

void Engine::RemoveDestroyed()
{
    tidyPending_ = false;
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
    // Components destroyed alone leave their objects.
    for (Component* c : leaving_) {
        // Ownership moves to the graveyard instead of ending here, since a caller further up may
        // still be using the component.
        auto& list = c->object_->components_;
        const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it == list.end()) continue;
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    leaving_.clear();
    for (auto& o : objects_)
        if (o->doomed_) graveyard_.push_back(std::move(o));
    std::erase(objects_, nullptr);
}

std::vector<Object*> Engine::roots() const
{
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

Object* Engine::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // For "A/B/C" the root must be named "A" and its transform looks up "B/C". Among roots of the
    // same name, the search goes on until one has the rest of the path.
    const std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform().parent() || o->name() != first || o->destroyPending_) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

void Destroy(Object* object) { Engine::Current().Destroy(object); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }

}  // namespace engine
