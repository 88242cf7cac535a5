#pragma once
// The runtime: clock, scenes, hooks and the main-thread queue; it drives the frame. Timers (TimerQueue.h), routines
// (RoutineScheduler.h) and the lifecycle bookkeeping (Lifecycle.h) are its parts, which the engine's own classes
// reach through detail/RuntimeAccess.h.
//
// One frame, `Frame(dt)`:
//   1. fixed steps (0..n of `fixedDeltaTime` on scaled time; none at time scale 0): pending Starts, FixedUpdate,
//      the fixed-step hooks (physics step, then its buffered callbacks), then routines waiting for a fixed step;
//   2. frame-start hooks (input for this frame becomes visible);
//   3. pending Starts, Update, then routines waiting for a frame, a delay or a condition, then due timers;
//   4. LateUpdate, then the late hooks in phase order, then routines waiting for the end of the frame;
//   5. deferred destroys, then answers posted to the main-thread queue before this frame began.
//
// Iteration rules: a component created or enabled during a frame is first started and updated in the next frame;
// a component disabled or destroyed during a pass is skipped from then on; memory of destroyed objects is freed only
// in step 5, so destroying yourself or others inside any callback is safe. One exception thrown by a game callback
// is caught and logged as an error with the object's path, and the loop goes on (unless exceptions are fatal).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Lifecycle;
class RoutineScheduler;
class TimerQueue;
namespace detail {
class RuntimeAccess;
}

/// Settings of a runtime.
struct RuntimeSettings {
    /// Seconds of scaled time per physics step.
    float fixedDeltaTime = 0.02f;
    /// Largest scaled frame step, in seconds (a long stall does not run hundreds of fixed steps).
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this thread's game; there is exactly one while a game runs.
    static Runtime& Current();
    static bool HasCurrent();

    /// Advances one frame by `dt` seconds of unscaled time.
    void Frame(float dt);
    /// Runs frames of `dt` until `seconds` of unscaled time passed or the application quits.
    void Run(float seconds, float dt = 0.02f);

    // ---- clock (exact, integer microseconds) ----
    std::int64_t GameTimeMicros() const { return gameTime_; }
    std::int64_t UnscaledTimeMicros() const { return unscaledTime_; }
    std::int64_t FixedTimeMicros() const { return fixedTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    std::int64_t FixedStepCount() const { return fixedStepCount_; }
    float DeltaTime() const;
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_) * 1e-6f; }
    float FixedDeltaTime() const { return static_cast<float>(fixedDelta_) * 1e-6f; }
    void SetFixedDeltaTime(float seconds);
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    bool InFixedStep() const { return inFixedStep_; }

    // ---- scenes and objects ----
    Scene& ActiveScene() { return *activeScene_; }
    /// Objects kept across scene loads live here.
    Scene& PersistentScene() { return *persistentScene_; }
    /// Replaces the active scene by an empty one; the old scene's objects are disabled and destroyed at once.
    Scene& ResetActiveScene(std::string name, int buildIndex);
    void DontDestroyOnLoad(GameObject& object);

    /// Creates an object under `parent` or as a root of `scene` (default: the active scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
    /// Marks for destruction at the end of the frame, or after `delay` seconds of game time (also when inactive).
    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);

    /// Every live component of type T in the loaded scenes (in hierarchy order), inactive ones included on request.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// Visits every object of the loaded scenes in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    /// Objects created between Begin and End form one lifecycle batch: Awake for all (hierarchy order), then
    /// OnEnable for the enabled ones, when the outermost End runs. Outside a batch AddComponent does both at once.
    void BeginBatch();
    void EndBatch();

    // ---- timers ----
    using TimerId = std::uint64_t;
    /// Runs `action` after `delay` seconds of game time; not owned by a component. 0 when nothing was scheduled.
    TimerId After(float delay, std::function<void()> action);
    /// Runs `action` after `delay`, then every `period`; owned by `owner` when given (ends with it). A period of 0,
    /// negative or not finite is refused with an error (0 is returned, nothing is scheduled).
    TimerId Every(float delay, float period, std::function<void()> action, Component* owner = nullptr);
    void CancelTimer(TimerId id);
    bool IsTimerPending(TimerId id) const;

    // ---- main-thread queue (any thread) ----
    /// Runs `action` on the main thread in step 5 of a later frame.
    void Post(std::function<void()> action);

    // ---- hooks for engine subsystems (physics, input, scene manager, save queue) ----
    using Hook = std::function<void()>;
    // Each list runs in ascending phase (FramePhase.h); hooks of one phase in the order they were added.
    /// Runs after FixedUpdate in each fixed step (the physics step and its callbacks).
    void AddFixedStepHook(FixedStepPhase phase, Hook hook, const void* key);
    /// Runs at the start of each frame, before Update (input).
    void AddFrameStartHook(FrameStartPhase phase, Hook hook, const void* key);
    /// Runs after LateUpdate (crash damage before the save queue's drain).
    void AddLateHook(LatePhase phase, Hook hook, const void* key);
    /// Runs at the very end of the frame, after destroys and posted answers (scene changes, store writes).
    void AddFrameEndHook(FrameEndPhase phase, Hook hook, const void* key);
    /// Runs whenever an object's layer changes (physics refilters the object's shapes).
    void AddLayerListener(const void* key, std::function<void(GameObject&)> listener);
    /// Removes every hook and layer listener added under `key`.
    void RemoveHooks(const void* key);

    /// Makes a caught exception from a game callback rethrow after logging (tests).
    void SetExceptionsFatal(bool fatal) { exceptionsFatal_ = fatal; }
    /// Runs `call` on behalf of `component`, catching and logging an exception with its path.
    template <typename F>
    void Guard(const Component* component, const char* what, F&& call) {
        try {
            call();
        } catch (...) {
            ReportException(component, what);
        }
    }
    /// Logs the exception in flight (rethrows it when exceptions are fatal).
    void ReportException(const Component* component, const char* what);

private:
    friend class detail::RuntimeAccess;

    struct HookEntry {
        int order;
        std::uint64_t seq;
        Hook hook;
        const void* key;
    };
    struct Posted {
        std::int64_t frame;
        std::function<void()> action;
    };

    void RunHooks(std::vector<HookEntry>& hooks);
    void AddHook(std::vector<HookEntry>& hooks, int order, Hook hook, const void* key);
    void NotifyLayerChanged(GameObject& object);
    void RunPosted();
    void ForEachIn(const GameObject& object, const std::function<void(GameObject&)>& visit) const;

    RuntimeSettings settings_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;

    std::int64_t gameTime_ = 0;
    std::int64_t unscaledTime_ = 0;
    std::int64_t fixedTime_ = 0;
    std::int64_t frameDelta_ = 0;
    std::int64_t unscaledDelta_ = 0;
    std::int64_t fixedDelta_ = 20000;
    std::int64_t fixedAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    float timeScale_ = 1.0f;
    bool inFixedStep_ = false;
    bool exceptionsFatal_ = false;

    std::unique_ptr<TimerQueue> timers_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Lifecycle> lifecycle_;

    std::vector<HookEntry> fixedHooks_, frameStartHooks_, lateHooks_, frameEndHooks_;
    std::vector<std::pair<const void*, std::function<void(GameObject&)>>> layerListeners_;
    std::uint64_t hookSeq_ = 0;

    std::atomic<std::int64_t> postFrame_{0};
    mutable std::mutex postedMutex_;
    std::vector<Posted> posted_;
};

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (auto* c : object.GetComponents<T>()) {
            if (!includeInactive && c->IsBehaviour() && !static_cast<Component*>(c)->isActiveAndEnabled()) continue;
            out.push_back(c);
        }
    });
    return out;
}

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

/// Scoped lifecycle batch.
class BatchScope {
public:
    BatchScope() { Runtime::Current().BeginBatch(); }
    ~BatchScope() { Runtime::Current().EndBatch(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
};

}  // namespace engine
