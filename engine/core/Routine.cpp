/*
 * Passes coroutine frames and wait requests to the scheduler through the shared RoutineState.
 * Awaiting a wait stores the request with the current counters; awaiting a Routine pushes its
 * frame on the state's stack.
 */
#include "engine/core/Routine.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/detail/RuntimeAccess.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, or it would leak.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    // From here the scheduler's stack owns the child frame, and this Routine's destructor leaves
    // it alone.
    auto child = Release();
    child.promise().state = state;
    state->stack.push_back(child);
    state->pushedChild = true;
}

void WaitAwaitable::await_suspend(Routine::Handle handle) {
    RoutineState* state = handle.promise().state;
    state->wait = std::move(request);
    Runtime& runtime = Runtime::Current();
    // Ready compares these counters with later values, so a wait cannot pass in the pass that
    // began it.
    state->waitFrame = runtime.FrameCount();
    state->waitStep = runtime.FixedStepCount();
    state->waitEndOfFrame = detail::RuntimeAccess::RoutinesOf(runtime).EndOfFramePassCount();
}

namespace {
std::int64_t ToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }
}  // namespace

WaitAwaitable WaitForSeconds(float seconds) {
    // At game time 2,000,000, WaitForSeconds(0.5f) gives the deadline 2,500,000.
    return {{WaitKind::GameTime, Runtime::Current().GameTimeMicros() + ToMicros(seconds), {}}};
}
WaitAwaitable WaitForSecondsRealtime(float seconds) {
    return {{WaitKind::RealTime, Runtime::Current().UnscaledTimeMicros() + ToMicros(seconds), {}}};
}
WaitAwaitable WaitUntil(std::function<bool()> predicate) { return {{WaitKind::Until, 0, std::move(predicate)}}; }
WaitAwaitable WaitWhile(std::function<bool()> predicate) { return {{WaitKind::While, 0, std::move(predicate)}}; }
WaitAwaitable NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
WaitAwaitable WaitForFixedUpdate() { return {{WaitKind::FixedUpdate, 0, {}}}; }
WaitAwaitable WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }

}  // namespace engine
