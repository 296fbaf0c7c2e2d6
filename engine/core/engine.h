#pragma once
// The engine: owns every object, runs the frame and holds the services.
//
// One frame, Step(dt):
//   1. dt clamped to 1/3 s and scaled (0 while paused)
//   2. pending Starts
//   3. physics: trigger enter / stay / exit
//   4. Update
//   5. routines resume
//   6. navigation agents move
//   7. tweens step, then their completion callbacks
//   8. pending Starts of components that became live during this frame, then LateStep
//   9. deferred destroys, then a scene activation that was allowed
//
// Any phase may create, enable, disable or destroy objects, at once too:
// update and late update walk lists kept as components go live and stop
// being live, and the memory of what is destroyed during a frame is freed
// only when the frame (or the outermost engine call) ends.
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/update_list.h"
#include "engine/routines/routine.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path contentDir = "content";
    std::filesystem::path dataDir;
    unsigned long long seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run. Game code reaches services through it.
    static Engine& Current();
    static bool HasCurrent();

    const EngineOptions& options() const { return options_; }
    void Step(float dt);
    const FrameTime& time() const { return time_; }
    FrameTime& mutableTime() { return time_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    T& Get();

    // Objects.
    Object* CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Component* component);
    void DestroyImmediately(Object* object);
    // Runs every destroy asked for so far now instead of at the end of the frame.
    void CompleteDestroys() { FlushDestroys(); }
    void KeepAcrossScenes(Object* object);
    Object* Find(std::string_view path) const;
    std::vector<Object*> roots() const;
    size_t liveObjectCount() const { return objects_.size(); }
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int buildIndex) { activeScene_ = buildIndex; }
    // Every component in creation order.
    const std::vector<Component*>& components() const { return components_; }

    // Wakes and enables a freshly built sub-tree: components of active objects
    // wake in (execution order, tree order), each woken then enabled.
    void Awaken(const std::vector<Object*>& created);

    // While content is being built, new components wait for Awaken.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : engine_(e) { ++engine_.building_; }
        ~BuildScope() { --engine_.building_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };
    bool building() const { return building_ > 0; }

    // Bookkeeping hooks from objects and components.
    void Register(Component* component);
    void QueueStart(Component* component);
    // Puts the component on, or takes it off, the update and late-update lists.
    void RefreshLoops(Component& component);
    size_t updatingCount() const { return updates_.size(); }
    size_t lateSteppingCount() const { return lateSteps_.size(); }

private:
    // Held while the engine walks objects or components: what is destroyed
    // meanwhile is freed when the outermost scope ends.
    class BusyScope {
    public:
        explicit BusyScope(Engine& e) : engine_(e) { ++engine_.busy_; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Engine& engine_;
    };

    void RunPendingStarts();
    void FlushDestroys();
    void DestroyTree(Object* object);
    void EndLives(const std::vector<Component*>& alone);
    void RemoveDestroyed();
    void Bury();
    Service& GetService(std::type_index type, std::unique_ptr<Service> (*make)(Engine&));
    void RunPhase(Phase phase);

    EngineOptions options_;
    FrameTime time_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingStarts_;
    std::vector<Object*> pendingDestroyObjects_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    UpdateList updates_;
    UpdateList lateSteps_;
    uint64_t nextOrder_ = 0;
    int busy_ = 0;
    std::vector<Component*> leaving_;
    int flushDepth_ = 0;
    std::unordered_map<std::type_index, size_t> serviceIndex_;
    std::vector<std::unique_ptr<Service>> services_;
    int activeScene_ = -1;
    int building_ = 0;
    Engine* previous_ = nullptr;
};

template <class T>
T& Engine::Get()
{
    return static_cast<T&>(GetService(typeid(T), [](Engine& e) -> std::unique_ptr<Service> {
        return std::make_unique<T>(e);
    }));
}

// Shorthands for game code.
inline const FrameTime& Time() { return Engine::Current().time(); }
inline float DeltaTime() { return Engine::Current().time().deltaTime; }
void Destroy(Object* object);
void Destroy(Component* component);

}  // namespace engine
