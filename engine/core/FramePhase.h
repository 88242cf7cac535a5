#pragma once
// Every hook of the frame in its place: one table per hook list of the runtime (see Runtime.h for the steps of a
// frame). A list runs in ascending phase; hooks of the same phase run in the order they were added. The values are
// spaced so that a new phase fits between two others without moving them: add it here, never as a bare number at
// the call.

namespace engine {

/// Step 1, after FixedUpdate in each fixed step.
enum class FixedStepPhase : int {
    /// The physics step, then its buffered collision and trigger callbacks. Work that reads the contacts of this
    /// step goes after it.
    Physics = 0,
    /// The flight trace records the pose and velocity the step just wrote back.
    FlightTrace = 100,
};

/// Step 2, at the start of each frame, before Update.
enum class FrameStartPhase : int {
    /// A recorded input script queues the touches and keys due now, so they are this frame's input, not the next.
    InputScript = -100,
    /// Queued touches and keys become this frame's input.
    Input = 0,
    /// The UI event system turns this frame's touches into pointer events; it needs the input of this frame.
    UiEvents = 100,
};

/// Step 4, after LateUpdate, before the routines waiting for the end of the frame.
enum class LatePhase : int {
    // The game's late phases go below the save queue (crash damage recorded by collisions is applied before the
    // queue drains, so the records written this frame hold it).

    /// The settings save queue writes each record asked for during the frame once. Last of the late phases: every
    /// change of the frame is in the write.
    SaveQueue = 900'000,
};

/// Step 5, at the very end of the frame, after deferred destroys and posted answers.
enum class FrameEndPhase : int {
    /// A requested scene load runs, outside every iteration of the frame.
    SceneLoad = 100,
    /// The resource cache notes the runtime it was filled under (the hook itself does nothing).
    ResourceCache = 900,
    /// Template trees left dormant are freed, after the scene load that may have left them.
    TemplateGraveyard = 1000,
    /// The preferences store persists what changed, once per frame, after everything that may change it.
    PreferencesStore = 1'000'000,
    /// The log service serves the settings record, after the store wrote the one this frame left.
    LogService = 2'000'000,
};

}  // namespace engine
