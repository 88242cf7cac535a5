/*
 * Runs each routine as a stack of coroutine frames with the innermost on top. Start steps a
 * routine at once until its first wait; afterwards Run visits the routines once per phase and
 * steps those whose wait is over. Stopping a routine empties its stack but leaves its record in
 * routines_ until Compact, so indices stay valid while Run is looping.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.isActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = ++lastId_;
    state->owner = Ref<Component>(&owner);
    state->ownerKey = &owner;
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->stack.push_back(handle);
    RoutineState& ref = *state;
    routines_.push_back(std::move(state));
    // Recorded before Step, so that the routine's own body can stop it through its owner and Step
    // can remove the id at the end.
    owner.routines_.push_back(ref.id);
    const std::uint64_t id = ref.id;
    Step(ref);
    // A routine that finished without waiting yields the empty Coroutine.
    return Coroutine{ref.stack.empty() ? 0 : id};
}

void RoutineScheduler::Stop(Coroutine routine) {
    if (!routine) return;
    for (auto& r : routines_) {
        if (r->id != routine.id) continue;
        if (Component* owner = r->owner.Get()) std::erase(owner->routines_, r->id);
        // A frame that is executing must not be destroyed, so a routine stopping itself is only
        // flagged; Step destroys it once resume returns.
        if (r->running) r->stopped = true;
        else Destroy(*r);
        return;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routines_.empty()) return;
    // The ids are taken out first, which leaves the owner's list empty for routines started later.
    auto ids = std::move(owner.routines_);
    owner.routines_.clear();
    for (auto& r : routines_) {
        if (std::find(ids.begin(), ids.end(), r->id) == ids.end()) continue;
        if (r->running) r->stopped = true;
        else Destroy(*r);
    }
}

void RoutineScheduler::Destroy(RoutineState& state) {
    // Innermost frame first, so a nested routine's locals go before those of the routine awaiting
    // it.
    while (!state.stack.empty()) {
        state.stack.back().destroy();
        state.stack.pop_back();
    }
    state.wait = {};
}

void RoutineScheduler::DestroyAll() {
    for (auto& r : routines_) Destroy(*r);
    routines_.clear();
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const auto& r) { return r->stack.empty(); });
}

// Must agree with Ready: timed and predicate waits are all polled in the NextFrame phase.
bool RoutineScheduler::WaitsFor(WaitKind kind, WaitKind phase) {
    switch (kind) {
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        default: return phase == WaitKind::NextFrame;
    }
}

bool RoutineScheduler::Ready(const RoutineState& s, WaitKind phase) const {
    const std::int64_t frame = runtime_.FrameCount();
    switch (s.wait.kind) {
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && s.waitStep < runtime_.FixedStepCount();
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && s.waitEndOfFrame < endOfFramePasses_;
        case WaitKind::None:
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && s.waitFrame < frame;
        case WaitKind::GameTime:
            return phase == WaitKind::NextFrame && s.waitFrame < frame &&
                   runtime_.GameTimeMicros() >= s.wait.untilMicros;
        case WaitKind::RealTime:
            return phase == WaitKind::NextFrame && s.waitFrame < frame &&
                   runtime_.UnscaledTimeMicros() >= s.wait.untilMicros;
        case WaitKind::Until: return phase == WaitKind::NextFrame && s.waitFrame < frame && s.wait.predicate();
        case WaitKind::While: return phase == WaitKind::NextFrame && s.waitFrame < frame && !s.wait.predicate();
    }
    return false;
}

void RoutineScheduler::RunEndOfFrame() {
    // Counted before the run: a routine that began waiting at count 5 sees 6 and resumes, while
    // one that waits again during this pass records 6 and needs the next.
    ++endOfFramePasses_;
    Run(WaitKind::EndOfFrame);
}

void RoutineScheduler::Run(WaitKind phase) {
    // Routines started during the pass are not visited in it. Growth of routines_ leaves s valid,
    // because the states are held by pointer.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.stack.empty() || s.stopped) continue;
        Component* owner = s.owner.Get();
        if (!owner || owner->destroyed_ || !owner->enabledState_) {
            Destroy(s);
            continue;
        }
        if (!WaitsFor(s.wait.kind, phase)) continue;
        bool ready = false;
        // If the predicate throws, ready stays false and the routine is not stepped.
        runtime_.Guard(owner, "coroutine wait", [&] { ready = Ready(s, phase); });
        if (ready) Step(s);
    }
}

void RoutineScheduler::Step(RoutineState& s) {
    s.running = true;
    for (;;) {
        if (s.stack.empty()) break;
        auto h = s.stack.back();
        // Both are reset before each resume, so what they hold afterwards comes from that resume
        // alone.
        s.pushedChild = false;
        s.wait = {};
        h.resume();
        if (h.done()) {
            // Copied out first, because the promise is destroyed together with the frame.
            auto exception = h.promise().exception;
            h.destroy();
            s.stack.pop_back();
            if (exception) {
                Component* owner = s.owner.Get();
                runtime_.Guard(owner, "coroutine", [&] { std::rethrow_exception(exception); });
                // An exception ends the whole routine, as it would a plain function call chain.
                s.running = false;
                Destroy(s);
                return;
            }
            if (s.stopped) break;
            continue;  // resume the awaiting parent at once
        }
        if (s.stopped) break;
        // The child is now on top of the stack, so the next turn starts it. With no child pushed,
        // the routine has reached a wait and control returns to the caller.
        if (s.pushedChild) continue;  // run the nested routine until its first wait
        break;
    }
    s.running = false;
    if (s.stopped) Destroy(s);
    if (s.stack.empty()) {
        if (Component* owner = s.owner.Get()) std::erase(owner->routines_, s.id);
    }
}

}  // namespace engine
