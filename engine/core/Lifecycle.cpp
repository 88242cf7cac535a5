/*
 * Takes components through Awake, OnEnable, Start, the per-frame callbacks, OnDisable and
 * OnDestroy. Awakening puts a component in registry_ and enabling queues it in pendingStarts_;
 * RunStarts works off that queue and RunPhase walks the registry. An open batch holds awakening
 * back until the outermost EndBatch. Destroys run at once or wait in pendingDestroys_ for
 * FlushDestroys. Callbacks may re-enter these methods, so each state flag is set before its
 * callback runs, and registry entries are nulled rather than erased.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TimerQueue.h"
#include "engine/platform/Log.h"

namespace engine {

// ---------------------------------------------------------------- passes

void Lifecycle::RunStarts() {
    if (pendingStarts_.empty()) return;
    const std::int64_t frame = runtime_.FrameCount();
    // Starts may enable further components; those are picked up by a later pass.
    std::vector<Component*> batch;
    // Swapping leaves pendingStarts_ empty, so a Start that enables something appends to a fresh
    // list and not to the one being walked.
    batch.swap(pendingStarts_);
    std::vector<Component*> keep;
    for (Component* c : batch) {
        if (!c || c->destroyed_ || c->started_) continue;
        // A component awakened in frame 10 gets Start in frame 11 at the earliest. One that is
        // disabled stays queued with pendingStart_ still set, so enabling it again does not queue
        // it twice.
        if (c->createdFrame_ >= frame || !c->enabledState_) {
            keep.push_back(c);
            continue;
        }
        c->started_ = true;
        c->pendingStart_ = false;
        runtime_.Guard(c, "Start", [c] { c->Start(); });
    }
    // Components queued while starting come after those kept.
    keep.insert(keep.end(), pendingStarts_.begin(), pendingStarts_.end());
    pendingStarts_.swap(keep);
}

void Lifecycle::RunPhase(void (Component::*callback)(), const char* what) {
    const std::int64_t frame = runtime_.FrameCount();
    // The count is fixed up front and entries are read by index, since a callback may awaken
    // components and grow registry_. Newcomers wait for a later pass.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        // The frame test holds back a component enabled during this frame: enabled in frame 10, it
        // gets its first callback in frame 11.
        if (!c || !c->enabledState_ || !c->started_ || c->enabledFrame_ >= frame) continue;
        try {
            (c->*callback)();
        } catch (...) {
            runtime_.ReportException(c, what);
        }
    }
}

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C] and C's registryIndex_ goes
// from 2 to 1. Unregister relies on that index, and RunPhase's index and count would go stale if
// this ran during a pass.
void Lifecycle::Compact() {
    std::size_t kept = 0;
    for (Component* c : registry_) {
        if (!c) continue;
        c->registryIndex_ = kept;
        registry_[kept++] = c;
    }
    registry_.resize(kept);
}

// ---------------------------------------------------------------- batches and awakening

void Lifecycle::OnObjectCreated(GameObject& object) {
    if (batchDepth_ > 0) AddToBatch(&object);
}

void Lifecycle::AddToBatch(GameObject* object) {
    // The set filters duplicates, while the vector keeps the order in which objects joined.
    if (batchSet_.insert(object).second) batchObjects_.push_back(object);
}

void Lifecycle::BeginBatch() { ++batchDepth_; }

void Lifecycle::EndBatch() {
    if (batchDepth_ <= 0) throw std::logic_error("EndBatch without BeginBatch");
    // Only the outermost EndBatch goes on; inner ones just lower the depth.
    if (--batchDepth_ > 0) return;
    // The lists are emptied before user code runs, so an Awake can open a batch of its own.
    auto objects = std::move(batchObjects_);
    auto members = std::move(batchSet_);
    batchObjects_.clear();
    batchSet_.clear();
    // Roots of the batch: objects whose parent is not in the batch.
    std::vector<Component*> toAwake;
    for (GameObject* o : objects) {
        const bool parentInBatch = o->parent_ && members.contains(o->parent_);
        // A child whose parent is in the batch is reached through that parent by CollectForAwake.
        // A component collected twice does no harm, because AwakeComponent returns once awakened_
        // is set.
        if (!parentInBatch && !o->destroyRequested_) CollectForAwake(*o, toAwake);
    }
    // Objects created in a batch but attached under a live object: their components were deferred too.
    for (Component* c : toAwake) AwakeComponent(*c);
    // A second loop, so that every Awake of the batch has run before its first OnEnable.
    for (Component* c : toAwake) RefreshEnabledState(*c);
}

void Lifecycle::CollectForAwake(GameObject& object, std::vector<Component*>& out) {
    // Components under an inactive object stay unawakened until OnActiveChanged reaches them.
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components_)
        if (!c->awakened_ && !c->destroyed_) out.push_back(c.get());
    for (auto& child : object.children_) CollectForAwake(*child, out);
}

void Lifecycle::AwakeComponent(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    // Set before the callback, so a re-entrant call cannot run Awake twice.
    c.awakened_ = true;
    c.createdFrame_ = runtime_.FrameCount();
    if (!c.registered_) {
        c.registered_ = true;
        // The slot is taken before Awake runs, so components that Awake adds to active objects
        // outside a batch come later in the registry.
        c.registryIndex_ = registry_.size();
        registry_.push_back(&c);
    }
    runtime_.Guard(&c, "Awake", [&c] { c.Awake(); });
}

void Lifecycle::OnComponentAttached(Component& component) {
    component.createdFrame_ = runtime_.FrameCount();
    if (batchDepth_ > 0) {
        // The whole object joins, even one created before the batch; EndBatch then picks up those
        // of its components that are not awakened yet.
        AddToBatch(&component.gameObject());
        return;
    }
    if (!component.gameObject().activeInHierarchy()) return;
    AwakeComponent(component);
    RefreshEnabledState(component);
}

void Lifecycle::Awaken(GameObject& root) {
    std::vector<Component*> toAwake;
    CollectForAwake(root, toAwake);
    for (Component* c : toAwake) AwakeComponent(*c);
}

void Lifecycle::OnActiveChanged(GameObject& object) {
    if (batchDepth_ > 0) {
        // Only awakening is deferred. The refresh below still runs, but RefreshEnabledState skips
        // components without awakened_, so just the older ones get callbacks now.
        AddToBatch(&object);
    } else if (object.activeInHierarchy()) {
        Awaken(object);
    }
    // OnEnable / OnDisable over the subtree, in hierarchy order.
    std::function<void(GameObject&)> refresh = [&](GameObject& o) {
        // Indexed loops, because OnEnable or OnDisable may add components or children and
        // reallocate these vectors.
        for (std::size_t i = 0; i < o.components_.size(); ++i) RefreshEnabledState(*o.components_[i]);
        for (std::size_t i = 0; i < o.children_.size(); ++i) refresh(*o.children_[i]);
    };
    refresh(object);
}

void Lifecycle::RefreshEnabledState(Component& c) {
    if (!c.awakened_ || c.destroyed_) return;
    const bool want = !c.destroyRequested_ && c.isActiveAndEnabled();
    // Comparing with the stored state keeps OnEnable and OnDisable strictly alternating, however
    // often this is called.
    if (want != c.enabledState_) SetEnabledState(c, want);
}

void Lifecycle::SetEnabledState(Component& c, bool enabled) {
    c.enabledState_ = enabled;
    if (enabled) {
        c.enabledFrame_ = runtime_.FrameCount();
        // Start runs once per component, so one that has started or is already queued is not added
        // on a later enable.
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.push_back(&c);
        }
        runtime_.Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
    } else {
        // Timers and routines end before OnDisable, so enabling the component again does not bring
        // them back.
        timers_.CancelTimers(c, nullptr);
        routines_.StopAll(c);
        runtime_.Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

// ---------------------------------------------------------------- destroys

void Lifecycle::RequestDestroy(Object* object) {
    // The flag doubles as the duplicate check: a second request for the same object is dropped.
    if (!object || object->destroyRequested_) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the Transform component is not allowed; destroy the object instead.");
        return;
    }
    object->destroyRequested_ = true;
    pendingDestroys_.push_back(object);
}

void Lifecycle::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*c);
    }
}

void Lifecycle::FlushDestroys() {
    while (!pendingDestroys_.empty()) {
        // Requests made by callbacks land in the emptied list and are handled by the next turn of
        // the outer loop.
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        // Refs are checked through the control block: an entry freed by an earlier entry (a child) is skipped.
        std::vector<std::shared_ptr<ObjectControl>> controls;
        controls.reserve(batch.size());
        // All control blocks are gathered before the first destroy, while the entries can still be
        // read.
        for (Object* o : batch) controls.push_back(o->Control());
        for (auto& control : controls) {
            Object* o = control->object;
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
}

// A parent's OnDisable runs before anything in its children, and its OnDestroy after all of
// theirs.
void Lifecycle::SendDestroyCallbacks(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        if (c->enabledState_) SetEnabledState(*c, false);
    }
    for (auto& child : object.children_) SendDestroyCallbacks(*child);
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        // Repeated after SetEnabledState, because OnDisable itself may have started something new.
        timers_.CancelTimers(*c, nullptr);
        routines_.StopAll(*c);
        // A component that never had Awake gets no OnDestroy either.
        if (c->awakened_) runtime_.Guard(c.get(), "OnDestroy", [&c] { c->OnDestroy(); });
        Unregister(*c);
    }
}

void Lifecycle::Unregister(Component& c) {
    // By its slot, not a search: tearing down a large tree between two compactions would otherwise cost the
    // square of the registry's size.
    if (c.registered_) {
        // Nulling keeps the other components' registryIndex_ right and lets a running RunPhase
        // continue; Compact closes the gap later.
        registry_[c.registryIndex_] = nullptr;
        c.registered_ = false;
    }
    if (c.pendingStart_) {
        auto it = std::find(pendingStarts_.begin(), pendingStarts_.end(), &c);
        if (it != pendingStarts_.end()) *it = nullptr;
        c.pendingStart_ = false;
    }
}

void Lifecycle::DestroyObjectNow(GameObject& object) {
    SendDestroyCallbacks(object);
    if (batchDepth_ > 0) {  // an open batch must not keep pointers to freed objects
        std::function<void(GameObject&)> forget = [&](GameObject& o) {
            if (batchSet_.erase(&o) > 0) std::erase(batchObjects_, &o);
            for (auto& child : o.children_) forget(*child);
        };
        forget(object);
    }
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != list.end()) {
            // Ownership is moved out before the erase, so the object is freed only once the list
            // is consistent again.
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (object.parent_) take(object.parent_->children_);
    else if (object.scene_) take(object.scene_->roots_);
    // Freed here; callers only reach this outside the frame's iterations, or through DestroyImmediate.
    owned.reset();
}

void Lifecycle::DestroyComponentNow(Component& c) {
    // Read first, since the erase at the end frees c.
    GameObject& owner = c.gameObject();
    if (!c.destroyed_) {
        if (c.enabledState_) SetEnabledState(c, false);
        c.destroyed_ = true;
        timers_.CancelTimers(c, nullptr);
        routines_.StopAll(c);
        if (c.awakened_) runtime_.Guard(&c, "OnDestroy", [&c] { c.OnDestroy(); });
        Unregister(c);
    }
    // Looked up after the callbacks, which may have changed the component list.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != owner.components_.end()) owner.components_.erase(it);
}

}  // namespace engine
