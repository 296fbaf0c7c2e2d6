#pragma once
// What a staff hiring spot can staff: a desk or a walking worker.
namespace engine {
class Animator;
}

namespace game {

class IWorker {
public:
    virtual ~IWorker() = default;
    // The hired worker's model has appeared; `animator` is its animator.
    virtual void StartWorker(engine::Animator* animator) = 0;
    // The hire ran out.
    virtual void StopWorker() = 0;
    virtual void SleepWorker() = 0;
    // The player woke the worker.
    virtual void WakeUpWorker() = 0;
};

}  // namespace game
