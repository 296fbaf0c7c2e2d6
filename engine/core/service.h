#pragma once
// Engine services: one instance of each per engine, made on first use. A
// service that works in a step of the frame overrides OnPhase.

namespace engine {

class Engine;

enum class Phase { Physics, Navigation, Tweens, EndOfFrame };

class Service {
public:
    explicit Service(Engine& engine) : engine_(engine) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    virtual void OnPhase(Phase) {}
    // Called before the engine's objects are torn down.
    virtual void Shutdown() {}
    // Called once they are gone, before any service is destroyed: what their
    // last callbacks changed can still be kept.
    virtual void AfterTeardown() {}

protected:
    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
};

}  // namespace engine
