#pragma once
// The base of every behaviour. The engine calls, in a component's life:
// Wake, OnEnabled, Start, then every frame Update and LateStep, then
// OnDisabled and OnDestroyed; trigger contacts arrive as TriggerEnter,
// TriggerStay and TriggerExit.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
class Engine;
class NavMesh;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isLive() const { return live_; }
    bool started() const { return started_; }

    // The registered type name ("" for types made only in code).
    const std::string& typeName() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines run on this component and stop when it is disabled or
    // destroyed. Wake may start them too: they run on when the component goes
    // live right after its wake, and stop with it otherwise.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Delayed and repeating calls, bound to this component like routines.
    RoutineHandle CallAfter(float seconds, SmallFunction<void()> call);
    RoutineHandle CallEvery(float delay, float interval, SmallFunction<void()> call);

    // Scene-data checks after loading; a non-empty answer is a load error.
    virtual std::string Validate() const { return {}; }
    // Checks against the scene's navigation mesh once a scene load has baked
    // it (places walkers must get to); a non-empty answer is a load error.
    virtual std::string ValidateReach(const NavMesh&) const { return {}; }

protected:
    friend class Engine;
    friend class Object;
    friend class ObjectBuilder;

    virtual void Wake() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    // The engine calls these only on components that override them.
    virtual void Update();
    virtual void LateStep();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

public:
    virtual void TriggerEnter(Collider&) {}
    virtual void TriggerStay(Collider&) {}
    virtual void TriggerExit(Collider&) {}

private:
    void RefreshLive();

    Object* object_ = nullptr;
    const std::string* typeName_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool waking_ = false;
    // Set when the empty base Update or LateStep ran: the type has none.
    bool noUpdate_ = false;
    bool noLateStep_ = false;
    bool inUpdates_ = false;
    bool inLateSteps_ = false;
    int executionOrder_ = 0;
    // Creation order: the order of the frame's update calls.
    uint64_t order_ = 0;
};

}  // namespace engine
