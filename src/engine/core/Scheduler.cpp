/*
 * Drives coroutines cooperatively: start wraps a routine in a Task and runs it at once to its
 * first wait, resume continues the tasks that are due in a phase, and sweep frees the ended ones.
 * The await_suspend functions resume nothing themselves. They note on the Task, found through the
 * frame's promise, what it waits for or which nested routine comes next, and the loop in run acts
 * on that. Stopping only sets a flag; the frames stay allocated until sweep.
 */
#include "engine/core/Scheduler.h"

#include "engine/Engine.h"

#include <algorithm>

namespace korvi {

/// A started routine and the chain of routines it awaits.
struct Task {
    Lifetime owner;
    Routine root;
    // The frame to resume next: the deepest routine of the await chain, not necessarily `root`.
    Routine::Frame innermost;
    bool stopped = false;
    bool executing = false;

    bool waiting = false;
    Wait::Phase phase = Wait::Phase::Frame;
    std::uint64_t waitingSinceFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;
    RoutineHandle awaited;

    bool live() const { return !stopped && !owner.expired(); }
};

namespace {

/// Absorbs the rounding of summed frame times, so that 60 frames of 1/60 s are one second.
constexpr double timeSlack = 1e-6;

bool isDue(const Task& task, Wait::Phase phase) {
    if (!task.live() || !task.waiting) return false;
    if (task.awaited.running()) return false;
    if (task.phase != phase) return false;
    if (phase != Wait::Phase::Frame) return true;
    // The frame test keeps even a zero-second wait from ending in the frame in which it began. The
    // condition comes last, so it is called only once the other tests have passed.
    return task.waitingSinceFrame < time().frame() && time().now() + timeSlack >= task.wakeTime &&
           (!task.condition || task.condition());
}

} // namespace

void Routine::await_suspend(Frame caller) const {
    frame_.promise().caller = caller;
    frame_.promise().task = caller.promise().task;
    // Leaves the caller suspended; run's loop sees no wait and resumes this nested frame next.
    frame_.promise().task->innermost = frame_;
}

void Wait::await_suspend(Routine::Frame frame) {
    Task& task = *frame.promise().task;
    task.waiting = true;
    task.phase = phase_;
    task.waitingSinceFrame = time().frame();
    task.wakeTime = time().now() + seconds_;
    task.condition = std::move(condition_);
    // Clears a handle left from an earlier wait. RoutineHandle::await_suspend therefore sets its
    // own after calling this.
    task.awaited = {};
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    nextFrame().await_suspend(frame);
    frame.promise().task->awaited = *this;
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && task->live();
}

void RoutineHandle::stop() const {
    if (const auto task = task_.lock()) task->stopped = true;
}

RoutineHandle Scheduler::start(Lifetime owner, Routine routine) {
    if (!routine.frame_) return {};
    const auto task = std::make_shared<Task>();
    task->owner = std::move(owner);
    task->innermost = routine.frame_;
    task->innermost.promise().task = task.get();
    task->root = std::move(routine);
    tasks_.push_back(task);
    run(*task);
    return RoutineHandle(task);
}

void Scheduler::run(Task& task) {
    task.waiting = false;
    task.executing = true;
    while (task.live() && !task.waiting) {
        const Routine::Frame frame = task.innermost;
        frame.resume();
        // Not done means the frame either began a wait, which ends the loop, or awaited a nested
        // routine, which is now `innermost`.
        if (!frame.done()) continue;
        const auto& promise = frame.promise();
        if (promise.failure) contain([&] { std::rethrow_exception(promise.failure); });
        task.innermost = promise.caller;
        // A failure in a nested routine ends the whole task: it is not rethrown into the caller,
        // which never resumes.
        if (promise.failure || !promise.caller) task.stopped = true;
    }
    task.executing = false;
}

void Scheduler::resume(Wait::Phase phase) {
    // Resumed routines may start others, which append to the list. The fixed count leaves those
    // for a later call, and indexing survives a reallocation.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        bool due = false;
        if (!contain([&] { due = isDue(task, phase); })) task.stopped = true;
        if (due) run(task);
    }
}

void Scheduler::stopAll(const Lifetime& owner) {
    for (const auto& task : tasks_)
        if (task->owner.lock() == owner.lock()) task->stopped = true;
}

void Scheduler::sweep() {
    // Freeing a frame runs destructors, which may start routines: finish with the list first.
    std::vector<std::shared_ptr<Task>> ended;
    std::erase_if(tasks_, [&](const auto& task) {
        // A task that is still executing keeps its frame even when stopped, because destroying a
        // coroutine that is not suspended is undefined.
        if (task->live() || task->executing) return false;
        ended.push_back(task);
        return true;
    });
}

std::size_t Scheduler::liveCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(tasks_, &Task::live));
}

} // namespace korvi
