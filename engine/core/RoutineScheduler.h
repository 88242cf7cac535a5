#pragma once
// The runtime's routines: coroutines owned by a component (they end with its activity), resumed in the phase their
// wait names. Engine-internal: game code starts and stops them through `Component`; see Runtime.h for where each
// phase runs in a frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Runtime;

/// What a routine waits for; owned by the scheduler.
struct RoutineState {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Component* ownerKey = nullptr;  // identity only, never dereferenced
    std::vector<Routine::Handle> stack;
    WaitRequest wait;
    std::int64_t waitFrame = 0;
    std::int64_t waitStep = 0;
    std::int64_t waitEndOfFrame = 0;
    bool pushedChild = false;
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` until its first wait; an empty handle when it finished at once or `owner` is inactive.
    Coroutine Start(Component& owner, Routine routine);
    void Stop(Coroutine routine);
    void StopAll(Component& owner);

    /// Resumes the routines whose wait is over in `phase` (FixedUpdate, NextFrame; EndOfFrame through
    /// `RunEndOfFrame`).
    void Run(WaitKind phase);
    /// Opens a new end-of-frame pass and resumes the routines that waited for it.
    void RunEndOfFrame();
    /// End-of-frame passes so far; a routine waits for a pass after the one it started waiting in.
    std::int64_t EndOfFramePassCount() const { return endOfFramePasses_; }

    /// Frees the finished routines (outside every pass).
    void Compact();
    /// Ends every routine (the runtime goes).
    void DestroyAll();

private:
    bool Ready(const RoutineState& state, WaitKind phase) const;
    static bool WaitsFor(WaitKind kind, WaitKind phase);
    void Step(RoutineState& state);
    static void Destroy(RoutineState& state);

    Runtime& runtime_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint64_t lastId_ = 0;
    std::int64_t endOfFramePasses_ = 0;
};

}  // namespace engine
