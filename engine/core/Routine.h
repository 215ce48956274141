#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Durations are turned into deadlines by the scheduler
// when the routine suspends, against the clock the wait names.
enum class WaitKind {
    None,
    NextFrame,
    ScaledSeconds,
    UnscaledSeconds,
    // Unscaled seconds for a routine that only refreshes what is shown (a countdown): its
    // wake-ups keep nothing busy, so the engine counts as idle while it waits.
    UnscaledTick,
    FixedStep,
    Condition,
    Child
};

// A routine: a coroutine started on a component that waits across frames.
//   Routine Blink() { co_await Wait::Seconds(0.5); ... }
// It does nothing until handed to Component::StartCoroutine, which runs it up to its first wait.
// Awaiting another Routine runs that one as a child and resumes when it has finished.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double duration = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the coroutine frame (to the scheduler).
    CoHandle Release() { return std::exchange(handle_, {}); }

    auto operator co_await() && {
        struct ChildAwaiter {
            CoHandle child;
            bool await_ready() const noexcept { return !child; }
            void await_suspend(CoHandle parent) noexcept {
                parent.promise().wait = WaitKind::Child;
                parent.promise().child = child;
            }
            void await_resume() const noexcept {}
        };
        return ChildAwaiter{Release()};
    }

private:
    explicit Routine(CoHandle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    CoHandle handle_;
};

// The things a routine can wait for.
namespace Wait {

struct Awaiter {
    WaitKind kind;
    double duration = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle routine) {
        auto& promise = routine.promise();
        promise.wait = kind;
        promise.duration = duration;
        promise.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Scaled game time: stands still while the time scale is 0.
inline Awaiter Seconds(double seconds) {
    return {WaitKind::ScaledSeconds, seconds, {}};
}
// Unscaled time: runs on while the game is paused.
inline Awaiter SecondsRealtime(double seconds) {
    return {WaitKind::UnscaledSeconds, seconds, {}};
}
// Unscaled time, for a display that only refreshes (a countdown text): the engine's idle test
// does not count the wait as work to come.
inline Awaiter TickRealtime(double seconds) {
    return {WaitKind::UnscaledTick, seconds, {}};
}
inline Awaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline Awaiter FixedStep() {
    return {WaitKind::FixedStep, 0, {}};
}
// Checked once a frame, after the update callbacks.
// g++ 12 destroys a lambda written inside a co_await operand twice: such a lambda may capture
// only trivially destructible values (references, pointers, numbers). Otherwise name the
// awaiter first, `auto wait = Wait::Until(...); co_await wait;`, or build it in a function.
inline Awaiter Until(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}

}  // namespace Wait

}  // namespace engine
