#pragma once
// The runtime's lifecycle bookkeeping: the components awakened so far (in the order Update visits them), the
// Starts still due, open lifecycle batches and the destroys deferred to the end of the frame. Engine-internal:
// `GameObject` and `Component` report changes here, the runtime drives the passes (see Runtime.h).
#include <unordered_set>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class RoutineScheduler;
class Runtime;
class TimerQueue;

class Lifecycle {
public:
    Lifecycle(Runtime& runtime, TimerQueue& timers, RoutineScheduler& routines)
        : runtime_(runtime), timers_(timers), routines_(routines) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // ---- batches (see Runtime::BeginBatch) ----
    void BeginBatch();
    void EndBatch();
    /// A new object joins the open batch, if any.
    void OnObjectCreated(GameObject& object);

    // ---- reported by GameObject / Component ----
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object);
    /// OnEnable / OnDisable when "active and enabled" changed.
    void RefreshEnabledState(Component& component);

    // ---- destroys ----
    /// Marks for destruction at the end of the frame.
    void RequestDestroy(Object* object);
    void DestroyImmediate(Object* object);
    /// The deferred destroys, until none is left (OnDestroy may ask for more).
    void FlushDestroys();
    /// OnDisable and OnDestroy over the subtree, without freeing it (the runtime frees it with its scene).
    void SendDestroyCallbacks(GameObject& object);

    // ---- passes ----
    void RunStarts();
    /// One of FixedUpdate / Update / LateUpdate on every started, enabled component.
    void RunPhase(void (Component::*callback)(), const char* what);
    /// Drops the entries of components that are gone (outside every pass).
    void Compact();

private:
    void Awaken(GameObject& root);
    void AwakeComponent(Component& component);
    void CollectForAwake(GameObject& object, std::vector<Component*>& out);
    void AddToBatch(GameObject* object);
    void SetEnabledState(Component& component, bool enabled);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Unregister(Component& component);

    Runtime& runtime_;
    TimerQueue& timers_;
    RoutineScheduler& routines_;

    std::vector<Component*> registry_;  // awakened components; nulled when gone, compacted in step 5
    std::vector<Component*> pendingStarts_;
    int batchDepth_ = 0;
    std::vector<GameObject*> batchObjects_;
    std::unordered_set<const GameObject*> batchSet_;  // the same objects, for membership tests
    std::vector<Object*> pendingDestroys_;
};

}  // namespace engine
