#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// What a suspended routine waits for; the scheduler checks it once per frame.
enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

struct RoutineState {
    RoutineId id = 0;
    WaitKind wait = WaitKind::None;
    double seconds = 0;               // length of a timed wait, as asked
    double until = 0;                 // clock time (scaled or real) at which the wait ends
    bool armed = false;               // until/frame computed by the scheduler
    uint64_t frame = 0;               // frame number the wait was made in
    std::function<bool()> condition;  // true when the routine may go on
    std::coroutine_handle<> resume;   // the innermost coroutine to resume
    bool done = false;
};

// A C++20 coroutine run by the engine's scheduler: a timed routine when owned by a component
// (Component::StartRoutine), an async step when started on its own (Scheduler::RunAsync).
// It starts running synchronously up to its first wait. A routine may co_await another routine,
// which runs to completion before the caller goes on.
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it inline as part of the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        _handle.promise().state = caller.promise().state;
        _handle.promise().continuation = caller;
        return _handle;
    }
    void await_resume() const noexcept {}

  private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits in scaled seconds: never ends while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {WaitKind::ScaledSeconds, seconds, {}};
}
// Waits in unscaled seconds.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Async-step delay in milliseconds of unscaled time.
inline detail::WaitAwaiter Delay(int milliseconds) {
    return {WaitKind::RealSeconds, milliseconds / 1000.0, {}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
// Polled once per frame, after Update.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
