#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the runtime at fixed points of the frame.
//
//   engine::Routine Blink(int times) {              // a member function; parameters by value
//       for (int i = 0; i < times; ++i) {
//           co_await engine::WaitForSeconds(0.5f);  // game time
//           Toggle();
//       }
//   }
//   StartCoroutine(Blink(3));
//
// A lambda coroutine's captures die at its first suspension: write routines as member functions. A routine may
// `co_await` another Routine: the inner one runs at once until its first wait and the outer one goes on after it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct RoutineState;

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While, FixedUpdate, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    std::int64_t untilMicros = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another routine runs it as a nested step.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// The awaitable base: records what the routine waits for.
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time (never passes while the time scale is 0). A wait of 0 or less yields one
/// frame: the routine goes on in the next frame, never in the same one.
WaitAwaitable WaitForSeconds(float seconds);
/// Waits `seconds` of unscaled time.
WaitAwaitable WaitForSecondsRealtime(float seconds);
/// Resumes in the first frame pass in which `predicate` is true (checked from the next frame on).
WaitAwaitable WaitUntil(std::function<bool()> predicate);
/// Resumes in the first frame pass in which `predicate` is false (checked from the next frame on).
WaitAwaitable WaitWhile(std::function<bool()> predicate);
/// Resumes after the next frame's Update.
WaitAwaitable NextFrame();
/// Resumes after the next physics step (and its callbacks).
WaitAwaitable WaitForFixedUpdate();
/// Resumes at the end of this frame (after LateUpdate).
WaitAwaitable WaitForEndOfFrame();

/// Identifies a started routine for StopCoroutine; empty when the routine ended at once.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
