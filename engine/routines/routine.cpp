/*
 * Runs coroutines as tasks, each with a stack of frames whose top is the routine now running or
 * waiting. Start drives a task at once up to its first wait; ResumeDue then drives it again
 * whenever that wait is over. Awaiters record the wait in the task, and Drive reads it after every
 * resume to choose between stopping there and going on with the stack.
 */
#include "engine/routines/routine.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Waits compare against the deadline with this slack, so that summed frame
// times such as 3 x 0.1 meet a 0.3 s wait on the third frame.
constexpr double kTimeSlack = 1e-6;

RoutineScheduler& Scheduler() { return Engine::Current().routines(); }
}  // namespace

bool Routine::NestedAwaiter::await_suspend(Handle parent)
{
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    task->stack.push_back(child);
    task->wait = WaitKind::None;
    // Keeps the parent suspended and returns to Drive, which finds no wait set and resumes the
    // child now on top of the stack.
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h)
{
    RoutineTask* task = h.promise().task;
    const RoutineScheduler& s = Scheduler();
    task->wait = kind;
    task->suspendedFrame = s.currentFrame();
    task->condition = std::move(condition);
    // Deadlines are absolute: waiting 0.5 s at scaled time 2.0 stores 2.5.
    if (kind == WaitKind::Scaled) task->resumeAt = s.scaledTime() + seconds;
    if (kind == WaitKind::Unscaled) task->resumeAt = s.unscaledTime() + seconds;
}

bool RoutineHandle::running() const
{
    const auto task = task_.lock();
    return task && !task->stopped && !task->finished;
}

void RoutineHandle::Stop()
{
    if (const auto task = task_.lock()) {
        task->stopped = true;
        // A running task may be stopping itself, and its executing frame must not be destroyed
        // under it. Drive sees the flag once control returns and cleans up then.
        if (!task->running) {
            for (auto h : task->stack) h.destroy();
            task->stack.clear();
        }
    }
}

RoutineScheduler::RoutineScheduler()
{
    tasks_.reserve(kUsualTasks);
    snapshot_.reserve(kUsualTasks);
}

RoutineScheduler::~RoutineScheduler()
{
    for (auto& task : tasks_) Destroy(*task);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    if (!routine.valid()) return {};
    auto task = MakePooledShared<RoutineTask>();
    task->owner = owner;
    if (owner) task->ownerToken = owner->LifeToken();
    Routine::Handle h = routine.Release();
    h.promise().task = task.get();
    task->stack.push_back(h);
    tasks_.push_back(task);
    RoutineHandle handle{task};
    Drive(*task);
    return handle;
}

void RoutineScheduler::Drive(RoutineTask& task)
{
    task.running = true;
    while (!task.stack.empty() && !task.stopped) {
        Routine::Handle h = task.stack.back();
        task.wait = WaitKind::None;
        h.resume();
        if (task.stopped) break;
        if (h.done()) {
            // The error lives in the coroutine frame, so it is copied out before the frame is
            // destroyed. It ends the whole task and goes to the caller of Drive, not to an
            // awaiting routine.
            std::exception_ptr error = h.promise().error;
            task.stack.pop_back();
            h.destroy();
            if (error) {
                task.running = false;
                Destroy(task);
                std::rethrow_exception(error);
            }
            continue;
        }
        // No wait after a suspension means that a nested routine was pushed, so the loop runs it
        // in the same call.
        if (task.wait != WaitKind::None) break;
    }
    task.running = false;
    if (task.stopped || task.stack.empty()) Destroy(task);
}

void RoutineScheduler::Destroy(RoutineTask& task)
{
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->destroy();
    task.stack.clear();
    task.finished = true;
    task.condition = nullptr;
}

void RoutineScheduler::StopAllOf(const Component* owner)
{
    for (auto& task : tasks_)
        if (task->owner == owner && !task->finished) RoutineHandle(task).Stop();
}

void RoutineScheduler::StopAll()
{
    for (auto& task : tasks_) RoutineHandle(task).Stop();
    tasks_.clear();
}

bool RoutineScheduler::Due(const RoutineTask& task) const
{
    // Even a wait of 0 seconds or a condition that is already true takes until a later frame.
    if (task.suspendedFrame >= frame_) return false;
    switch (task.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Scaled: return scaledTime_ + kTimeSlack >= task.resumeAt;
    case WaitKind::Unscaled: return unscaledTime_ + kTimeSlack >= task.resumeAt;
    case WaitKind::Condition: return !task.condition || task.condition();
    case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue(long long frame, double scaledTime, double unscaledTime)
{
    SetClock(frame, scaledTime, unscaledTime);
    // Resumed routines may start others, which grows tasks_ and would invalidate a loop over it.
    // The copy also keeps each task alive if a routine calls StopAll.
    snapshot_ = tasks_;
    for (auto& task : snapshot_) {
        if (task->finished || task->stopped || task->running) continue;
        if (task->owner && task->ownerToken.expired()) {
            Destroy(*task);
            continue;
        }
        if (Due(*task)) Drive(*task);
    }
    snapshot_.clear();
    std::erase_if(tasks_, [](const auto& t) { return t->finished || t->stopped; });
}

size_t RoutineScheduler::activeCount() const
{
    // Ended tasks stay listed until the next ResumeDue removes them, so the list's size would
    // count too many.
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const auto& t) { return !t->finished && !t->stopped; }));
}

}  // namespace engine
