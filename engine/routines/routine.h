#pragma once
// Timed routines as C++20 coroutines. A Routine is created unstarted;
// Component::StartRoutine runs its first step inside that call. Inside a
// routine:
//   co_await NextFrame();          resume in the next frame's routine phase
//   co_await WaitSeconds(s);       scaled time; resumes on the first frame at
//                                  or past the deadline, never in the same frame
//   co_await WaitUnscaled(s);      the same on unscaled time
//   co_await WaitUntil(predicate); checked once per frame
//   co_await OtherRoutine();       runs it nested, resuming when it ends
//
// Never write a lambda inside a co_await expression: GCC 12 destroys such a
// closure twice. Name it first:  auto ready = [..] {..}; co_await WaitUntil(ready);
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/small_function.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        // Frames are recycled: routines start on every state switch.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Release(frame, size); }

        RoutineTask* task = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    Handle handle_;
};

enum class WaitKind { None, NextFrame, Scaled, Unscaled, Condition };

struct RoutineTask {
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerToken;
    // Pooled: every started routine pushes at least its own frame.
    std::vector<Routine::Handle, PoolAllocator<Routine::Handle>> stack;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    long long suspendedFrame = -1;
    SmallFunction<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// A handle to a started routine; reads as not running once it ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool running() const;
    void Stop();
    explicit operator bool() const { return running(); }

private:
    std::weak_ptr<RoutineTask> task_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    SmallFunction<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
inline WaitAwaiter WaitUnscaled(double seconds) { return {WaitKind::Unscaled, seconds, {}}; }
inline WaitAwaiter WaitUntil(SmallFunction<bool()> condition) { return {WaitKind::Condition, 0.0, std::move(condition)}; }

// Runs every started routine. Owned by the engine; one per engine.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void StopAllOf(const Component* owner);
    void StopAll();
    // The routine phase of a frame: resumes routines whose wait is over.
    void ResumeDue(long long frame, double scaledTime, double unscaledTime);
    size_t activeCount() const;

    // What awaiters read while a routine runs.
    long long currentFrame() const { return frame_; }
    double scaledTime() const { return scaledTime_; }
    double unscaledTime() const { return unscaledTime_; }
    void SetClock(long long frame, double scaledTime, double unscaledTime)
    {
        frame_ = frame;
        scaledTime_ = scaledTime;
        unscaledTime_ = unscaledTime;
    }

private:
    static void Drive(RoutineTask& task);
    static void Destroy(RoutineTask& task);
    bool Due(const RoutineTask& task) const;

    // Room for a busy hub's routines and more, so that neither list (nor the
    // frame's copy) grows in play when a few more than usual run at once.
    static constexpr size_t kUsualTasks = 256;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::vector<std::shared_ptr<RoutineTask>> snapshot_;
    long long frame_ = 0;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
};

}  // namespace engine
