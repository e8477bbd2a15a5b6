#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korvi {

struct Task;

/// The result of a coroutine. Run it with `Owner::start`, or `co_await` it inside another routine.
/// Routines take their arguments by value, and a capturing lambda is never one: its captures die first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine can `co_await`; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    explicit Wait(Phase phase, double seconds = 0, std::function<bool()> condition = {})
        : phase_(phase), seconds_(seconds), condition_(std::move(condition)) {}

    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Phase phase_;
    double seconds_;
    std::function<bool()> condition_;
};

inline Wait nextFrame() { return Wait(Wait::Phase::Frame); }
inline Wait endOfFrame() { return Wait(Wait::Phase::EndOfFrame); }
inline Wait physicsStep() { return Wait(Wait::Phase::PhysicsStep); }
inline Wait seconds(double duration) { return Wait(Wait::Phase::Frame, duration); }

/// Goes on at once if the condition holds; otherwise tests it once a frame.
template <class Condition>
Wait until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: g++ 12 destroys by-value captures twice inside co_await");
    return Wait(Wait::Phase::Frame, 0, condition);
}

/// Refers to a started routine or tween. `co_await` it to wait until that has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void stop() const;

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    std::weak_ptr<Task> task_;
};

} // namespace korvi
