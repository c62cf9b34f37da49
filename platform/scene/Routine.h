#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

/// Resume after this many seconds of game time (never in the frame that asked).
struct WaitForSeconds {
    float seconds;
};
/// Resume in the next frame.
struct NextFrame {};
/// Resume right after the next physics step's FixedUpdate calls.
struct NextFixedStep {};

/// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, Seconds, Frame, FixedStep };
    Kind kind = Kind::None;
    float seconds = 0.0f;
};

/// A routine of a component, written as a C++20 coroutine:
///   Routine Load_Levels::LoadLevelGame(float waitTime) { co_await WaitForSeconds{waitTime}; ... }
/// Nothing runs until the component starts it; the engine then resumes it at its waits.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) noexcept {
            wait = {RoutineWait::Kind::Seconds, w.seconds};
            return {};
        }
        std::suspend_always await_transform(NextFrame) noexcept {
            wait = {RoutineWait::Kind::Frame, 0.0f};
            return {};
        }
        std::suspend_always await_transform(NextFixedStep) noexcept {
            wait = {RoutineWait::Kind::FixedStep, 0.0f};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// Hands the coroutine frame to the scheduler, which destroys it when done.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace platform
