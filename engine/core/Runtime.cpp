#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::atomic<Runtime*> current{nullptr};

std::int64_t ToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

}  // namespace

Runtime::Runtime(RuntimeSettings settings) : settings_(settings) {
    Runtime* expected = nullptr;
    if (!current.compare_exchange_strong(expected, this))
        throw std::logic_error("A runtime exists already; there is one per game");
    fixedDelta_ = std::max<std::int64_t>(1, ToMicros(settings_.fixedDeltaTime));
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Runtime::~Runtime() {
    // Objects get OnDisable/OnDestroy like at the end of a game; then the clock and queues go.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            try {
                SendDestroyCallbacks(*scene->root(i));
            } catch (...) {
            }
        }
    }
    for (auto& r : routines_) DestroyRoutine(*r);
    routines_.clear();
    activeScene_.reset();
    persistentScene_.reset();
    current.store(nullptr);
}

Runtime& Runtime::Current() {
    Runtime* rt = current.load();
    if (!rt) throw std::logic_error("No runtime: create an engine::Runtime first");
    return *rt;
}

bool Runtime::HasCurrent() { return current.load() != nullptr; }

float Runtime::DeltaTime() const {
    return static_cast<float>(inFixedStep_ ? fixedDelta_ : frameDelta_) * 1e-6f;
}

void Runtime::SetFixedDeltaTime(float seconds) { fixedDelta_ = std::max<std::int64_t>(1, ToMicros(seconds)); }

void Runtime::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) throw std::invalid_argument("Time scale must be a finite value >= 0");
    timeScale_ = scale;
}

// ---------------------------------------------------------------- frame

void Runtime::Frame(float dt) {
    ++frameCount_;
    postFrame_.store(frameCount_);
    unscaledDelta_ = std::max<std::int64_t>(0, ToMicros(dt));
    unscaledTime_ += unscaledDelta_;
    std::int64_t scaled = std::llround(static_cast<double>(unscaledDelta_) * timeScale_);
    scaled = std::min(scaled, ToMicros(settings_.maximumDeltaTime));
    frameDelta_ = scaled;
    const std::int64_t frameStart = gameTime_;
    gameTime_ += scaled;

    // 1. fixed steps
    if (timeScale_ > 0.0f) {
        fixedAccumulator_ += scaled;
        while (fixedAccumulator_ >= fixedDelta_) {
            fixedAccumulator_ -= fixedDelta_;
            fixedTime_ += fixedDelta_;
            ++fixedStepCount_;
            inFixedStep_ = true;
            RunStarts();
            RunPhase(&Component::FixedUpdate, "FixedUpdate");
            RunHooks(fixedHooks_);
            RunRoutines(WaitKind::FixedUpdate);
            inFixedStep_ = false;
        }
    }
    (void)frameStart;

    // 2. input
    RunHooks(frameStartHooks_);

    // 3. update, routines, timers
    RunStarts();
    RunPhase(&Component::Update, "Update");
    RunRoutines(WaitKind::NextFrame);
    RunTimers();

    // 4. late update
    RunPhase(&Component::LateUpdate, "LateUpdate");
    RunHooks(lateHooks_);
    ++endOfFramePasses_;
    RunRoutines(WaitKind::EndOfFrame);

    // 5. destroys and posted answers
    FlushDestroys();
    RunPosted();
    RunHooks(frameEndHooks_);
    FlushDestroys();

    std::erase(registry_, nullptr);
    std::erase_if(routines_, [](const auto& r) { return r->stack.empty(); });
}

void Runtime::Run(float seconds, float dt) {
    const std::int64_t end = unscaledTime_ + ToMicros(seconds);
    while (unscaledTime_ < end && !Application::IsQuitRequested()) Frame(dt);
}

void Runtime::ReportException(const Component* component, const char* what) {
    const std::string where = std::string("in ") + what + " of " + (component ? component->Path() : "<engine>");
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e.what(), where);
    } catch (...) {
        Log::Exception("unknown exception", where);
    }
    if (exceptionsFatal_) throw;
}

void Runtime::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Starts may enable further components; those are picked up by a later pass.
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    std::vector<Component*> keep;
    for (Component* c : batch) {
        if (!c || c->destroyed_ || c->started_) continue;
        if (c->createdFrame_ >= frameCount_ || !c->enabledState_) {
            keep.push_back(c);
            continue;
        }
        c->started_ = true;
        c->pendingStart_ = false;
        Guard(c, "Start", [c] { c->Start(); });
    }
    // Components queued while starting come after those kept.
    keep.insert(keep.end(), pendingStarts_.begin(), pendingStarts_.end());
    pendingStarts_.swap(keep);
}

void Runtime::RunPhase(void (Component::*callback)(), const char* what) {
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (!c || !c->enabledState_ || !c->started_ || c->enabledFrame_ >= frameCount_) continue;
        try {
            (c->*callback)();
        } catch (...) {
            ReportException(c, what);
        }
    }
}

void Runtime::AddHook(std::vector<HookEntry>& hooks, int order, Hook hook, const void* key) {
    hooks.push_back({order, ++hookSeq_, std::move(hook), key});
    std::stable_sort(hooks.begin(), hooks.end(), [](const HookEntry& a, const HookEntry& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
}

void Runtime::AddFixedStepHook(FixedStepPhase phase, Hook hook, const void* key) {
    AddHook(fixedHooks_, static_cast<int>(phase), std::move(hook), key);
}
void Runtime::AddFrameStartHook(FrameStartPhase phase, Hook hook, const void* key) {
    AddHook(frameStartHooks_, static_cast<int>(phase), std::move(hook), key);
}
void Runtime::AddLateHook(LatePhase phase, Hook hook, const void* key) {
    AddHook(lateHooks_, static_cast<int>(phase), std::move(hook), key);
}
void Runtime::AddFrameEndHook(FrameEndPhase phase, Hook hook, const void* key) {
    AddHook(frameEndHooks_, static_cast<int>(phase), std::move(hook), key);
}

void Runtime::RemoveHooks(const void* key) {
    for (auto* hooks : {&fixedHooks_, &frameStartHooks_, &lateHooks_, &frameEndHooks_})
        std::erase_if(*hooks, [key](const HookEntry& h) { return h.key == key; });
    std::erase_if(layerListeners, [key](const auto& l) { return l.first == key; });
}

void Runtime::RunHooks(std::vector<HookEntry>& hooks) {
    if (hooks.empty()) return;
    const auto snapshot = hooks;
    for (const auto& h : snapshot) Guard(nullptr, "engine hook", h.hook);
}

// ---------------------------------------------------------------- objects and lifecycle

Scene& Runtime::ResetActiveScene(std::string name, int buildIndex) {
    auto old = std::move(activeScene_);
    activeScene_ = std::make_unique<Scene>(std::move(name), buildIndex);
    for (std::size_t i = 0; i < old->rootCount(); ++i) SendDestroyCallbacks(*old->root(i));
    // Timers and routines of the old objects end with them.
    old.reset();
    return *activeScene_;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene_ == persistentScene_.get()) return;
    Scene* from = root->scene_;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [root](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    auto owned = std::move(*it);
    from->roots_.erase(it);
    persistentScene_->roots_.push_back(std::move(owned));
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = persistentScene_.get();
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*root);
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    object->transform_->createdFrame_ = frameCount_;
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene* target = scene ? scene : activeScene_.get();
        raw->scene_ = target;
        target->roots_.push_back(std::move(object));
    }
    if (batchDepth_ > 0) AddToBatch(raw);
    return raw;
}

void Runtime::AddToBatch(GameObject* object) {
    if (batchSet_.insert(object).second) batchObjects_.push_back(object);
}

void Runtime::BeginBatch() { ++batchDepth_; }

void Runtime::EndBatch() {
    if (batchDepth_ <= 0) throw std::logic_error("EndBatch without BeginBatch");
    if (--batchDepth_ > 0) return;
    auto objects = std::move(batchObjects_);
    auto members = std::move(batchSet_);
    batchObjects_.clear();
    batchSet_.clear();
    // Roots of the batch: objects whose parent is not in the batch.
    std::vector<Component*> toAwake;
    for (GameObject* o : objects) {
        const bool parentInBatch = o->parent_ && members.contains(o->parent_);
        if (!parentInBatch && !o->destroyRequested_) CollectForAwake(*o, toAwake);
    }
    // Objects created in a batch but attached under a live object: their components were deferred too.
    for (Component* c : toAwake) AwakeComponent(*c);
    for (Component* c : toAwake) RefreshEnabledState(*c);
}

void Runtime::CollectForAwake(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components_)
        if (!c->awakened_ && !c->destroyed_) out.push_back(c.get());
    for (auto& child : object.children_) CollectForAwake(*child, out);
}

void Runtime::AwakeComponent(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    c.awakened_ = true;
    c.createdFrame_ = frameCount_;
    if (!c.registered_) {
        c.registered_ = true;
        registry_.push_back(&c);
    }
    Guard(&c, "Awake", [&c] { c.Awake(); });
}

void Runtime::OnComponentAttached(Component& component) {
    component.createdFrame_ = frameCount_;
    if (batchDepth_ > 0) {
        AddToBatch(&component.gameObject());
        return;
    }
    if (!component.gameObject().activeInHierarchy()) return;
    AwakeComponent(component);
    RefreshEnabledState(component);
}

void Runtime::Awaken(GameObject& root) {
    std::vector<Component*> toAwake;
    CollectForAwake(root, toAwake);
    for (Component* c : toAwake) AwakeComponent(*c);
}

void Runtime::OnActiveChanged(GameObject& object) {
    if (batchDepth_ > 0) {
        AddToBatch(&object);
    } else if (object.activeInHierarchy()) {
        Awaken(object);
    }
    // OnEnable / OnDisable over the subtree, in hierarchy order.
    std::function<void(GameObject&)> refresh = [&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) RefreshEnabledState(*o.components_[i]);
        for (std::size_t i = 0; i < o.children_.size(); ++i) refresh(*o.children_[i]);
    };
    refresh(object);
}

void Runtime::OnLayerChanged(GameObject& object) {
    const auto listeners = layerListeners;
    for (const auto& [key, listener] : listeners) listener(object);
}

void Runtime::RefreshEnabledState(Component& c) {
    if (!c.awakened_ || c.destroyed_) return;
    const bool want = !c.destroyRequested_ && c.isActiveAndEnabled();
    if (want != c.enabledState_) SetEnabledState(c, want);
}

void Runtime::SetEnabledState(Component& c, bool enabled) {
    c.enabledState_ = enabled;
    if (enabled) {
        c.enabledFrame_ = frameCount_;
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.push_back(&c);
        }
        Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
    } else {
        EndTimersOf(c);
        StopRoutines(c);
        Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void Runtime::Destroy(Object* object, float delay) {
    if (!object || object->destroyRequested_) return;
    if (delay > 0.0f) {
        Ref<Object> ref(object);
        After(delay, [this, ref] {
            if (auto* o = ref.Get()) Destroy(o, 0.0f);
        });
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the Transform component is not allowed; destroy the object instead.");
        return;
    }
    object->destroyRequested_ = true;
    pendingDestroys_.push_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*c);
    }
}

void Runtime::FlushDestroys() {
    while (!pendingDestroys_.empty()) {
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        // Refs are checked through the control block: an entry freed by an earlier entry (a child) is skipped.
        std::vector<std::shared_ptr<ObjectControl>> controls;
        controls.reserve(batch.size());
        for (Object* o : batch) controls.push_back(o->Control());
        for (auto& control : controls) {
            Object* o = control->object;
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
}

void Runtime::SendDestroyCallbacks(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        if (c->enabledState_) SetEnabledState(*c, false);
    }
    for (auto& child : object.children_) SendDestroyCallbacks(*child);
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        EndTimersOf(*c);
        StopRoutines(*c);
        if (c->awakened_) Guard(c.get(), "OnDestroy", [&c] { c->OnDestroy(); });
        Unregister(*c);
    }
}

void Runtime::Unregister(Component& c) {
    if (c.registered_) {
        auto it = std::find(registry_.begin(), registry_.end(), &c);
        if (it != registry_.end()) *it = nullptr;
        c.registered_ = false;
    }
    if (c.pendingStart_) {
        auto it = std::find(pendingStarts_.begin(), pendingStarts_.end(), &c);
        if (it != pendingStarts_.end()) *it = nullptr;
        c.pendingStart_ = false;
    }
}

void Runtime::DestroyObjectNow(GameObject& object) {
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
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (object.parent_) take(object.parent_->children_);
    else if (object.scene_) take(object.scene_->roots_);
    // Freed here; callers only reach this outside the frame's iterations, or through DestroyImmediate.
    owned.reset();
}

void Runtime::DestroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    if (!c.destroyed_) {
        if (c.enabledState_) SetEnabledState(c, false);
        c.destroyed_ = true;
        EndTimersOf(c);
        StopRoutines(c);
        if (c.awakened_) Guard(&c, "OnDestroy", [&c] { c.OnDestroy(); });
        Unregister(c);
    }
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != owner.components_.end()) owner.components_.erase(it);
}

void Runtime::ForEachIn(const GameObject& object, const std::function<void(GameObject&)>& visit) const {
    if (object.destroyRequested_) return;
    visit(const_cast<GameObject&>(object));
    for (const auto& child : object.children_) ForEachIn(*child, visit);
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (const auto& root : scene->roots_) ForEachIn(*root, visit);
}

// ---------------------------------------------------------------- timers

Runtime::TimerId Runtime::AddTimer(std::unique_ptr<Timer> timer, std::int64_t delayMicros) {
    timer->id = ++lastTimerId_;
    timer->due = gameTime_ + std::max<std::int64_t>(0, delayMicros);
    timer->createdPass = timerPass_;
    const TimerId id = timer->id;
    if (timer->ownerKey) timer->ownerKey->timers_.push_back(id);
    timerBuckets_[timer->due].push_back(timer.get());
    timers_.emplace(id, std::move(timer));
    return id;
}

void Runtime::ScheduleMethod(Component& owner, std::string_view method, float delay, float period, bool repeating) {
    MethodFn fn = owner.FindMethod(method);
    if (!fn) {
        Log::Warning("Trying to Invoke method: " + owner.TypeName() + "." + std::string(method) +
                     " couldn't be called.");
        return;
    }
    if (!owner.isActiveAndEnabled() || owner.destroyed_) return;  // a timer ends with its component's activity
    auto timer = std::make_unique<Timer>();
    timer->owner = Ref<Component>(&owner);
    timer->ownerKey = &owner;
    timer->method = std::string(method);
    timer->fn = fn;
    timer->repeating = repeating;
    timer->period = repeating ? std::max<std::int64_t>(1, ToMicros(period)) : 0;
    AddTimer(std::move(timer), ToMicros(delay));
}

Runtime::TimerId Runtime::After(float delay, std::function<void()> action) {
    auto timer = std::make_unique<Timer>();
    timer->action = std::move(action);
    return AddTimer(std::move(timer), ToMicros(delay));
}

Runtime::TimerId Runtime::Every(float delay, float period, std::function<void()> action, Component* owner) {
    auto timer = std::make_unique<Timer>();
    timer->action = std::move(action);
    timer->repeating = true;
    timer->period = std::max<std::int64_t>(1, ToMicros(period));
    if (owner) {
        if (!owner->isActiveAndEnabled() || owner->destroyed_) return 0;
        timer->owner = Ref<Component>(owner);
        timer->ownerKey = owner;
    }
    return AddTimer(std::move(timer), ToMicros(delay));
}

void Runtime::CancelTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->cancelled = true;
    if (Component* owner = it->second->owner.Get()) std::erase(owner->timers_, id);
}

bool Runtime::IsTimerPending(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && !it->second->cancelled;
}

void Runtime::CancelTimers(Component& owner, const std::string_view* method) {
    for (TimerId id : std::vector<TimerId>(owner.timers_)) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        if (method && it->second->method != *method) continue;
        it->second->cancelled = true;
        std::erase(owner.timers_, id);
    }
}

bool Runtime::HasTimers(const Component& owner, const std::string_view* method) const {
    for (TimerId id : owner.timers_) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second->cancelled) continue;
        if (!method || it->second->method == *method) return true;
    }
    return false;
}

void Runtime::EndTimersOf(Component& owner) { CancelTimers(owner, nullptr); }

void Runtime::FreeTimer(Timer& timer) {
    if (timer.ownerKey) {
        if (Component* owner = timer.owner.Get()) std::erase(owner->timers_, timer.id);
    }
    timers_.erase(timer.id);
}

void Runtime::RunTimers() {
    if (timeScale_ == 0.0f) return;  // paused game time: nothing is due, not even a zero delay
    ++timerPass_;
    std::vector<Timer*> deferred;
    while (!timerBuckets_.empty() && timerBuckets_.begin()->first <= gameTime_) {
        auto bucket = timerBuckets_.begin();
        timerScratch_.swap(bucket->second);
        timerBuckets_.erase(bucket);
        std::vector<Timer*> due;
        due.swap(timerScratch_);
        // Timers due at the same moment fire in the order they were first scheduled.
        if (!std::is_sorted(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->id < b->id; }))
            std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->id < b->id; });
        for (Timer* timer : due) {
            if (timer->cancelled) {
                FreeTimer(*timer);
                continue;
            }
            if (timer->createdPass == timerPass_) {  // scheduled during this pass: the next pass runs it
                deferred.push_back(timer);
                continue;
            }
            FireTimer(*timer);
            if (timer->repeating && !timer->cancelled) {
                timer->due += timer->period;
                timerBuckets_[timer->due].push_back(timer);
            } else {
                FreeTimer(*timer);
            }
        }
        due.clear();
        timerScratch_.swap(due);  // keep the capacity for the next bucket
    }
    for (Timer* timer : deferred) timerBuckets_[timer->due].push_back(timer);
}

void Runtime::FireTimer(Timer& timer) {
    if (timer.ownerKey) {
        Component* owner = timer.owner.Get();
        if (!owner || owner->destroyed_ || !owner->enabledState_) {
            timer.cancelled = true;
            return;
        }
        if (timer.fn) {
            MethodFn fn = timer.fn;
            Guard(owner, timer.method.c_str(), [fn, owner] { fn(*owner); });
        } else {
            auto action = timer.action;
            Guard(owner, "timer", action);
        }
        return;
    }
    auto action = timer.action;
    Guard(nullptr, "delayed call", action);
}

// ---------------------------------------------------------------- routines

Coroutine Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.destroyed_ || !owner.isActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = ++lastRoutineId_;
    state->owner = Ref<Component>(&owner);
    state->ownerKey = &owner;
    auto handle = routine.Release();
    handle.promise().state = state.get();
    state->stack.push_back(handle);
    RoutineState& ref = *state;
    routines_.push_back(std::move(state));
    owner.routines_.push_back(ref.id);
    const std::uint64_t id = ref.id;
    StepRoutine(ref);
    return Coroutine{ref.stack.empty() ? 0 : id};
}

void Runtime::StopRoutine(Coroutine routine) {
    if (!routine) return;
    for (auto& r : routines_) {
        if (r->id != routine.id) continue;
        if (Component* owner = r->owner.Get()) std::erase(owner->routines_, r->id);
        if (r->running) r->stopped = true;
        else DestroyRoutine(*r);
        return;
    }
}

void Runtime::StopRoutines(Component& owner) {
    if (owner.routines_.empty()) return;
    auto ids = std::move(owner.routines_);
    owner.routines_.clear();
    for (auto& r : routines_) {
        if (std::find(ids.begin(), ids.end(), r->id) == ids.end()) continue;
        if (r->running) r->stopped = true;
        else DestroyRoutine(*r);
    }
}

void Runtime::DestroyRoutine(RoutineState& state) {
    while (!state.stack.empty()) {
        state.stack.back().destroy();
        state.stack.pop_back();
    }
    state.wait = {};
}

bool Runtime::WaitsFor(WaitKind kind, WaitKind phase) {
    switch (kind) {
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        default: return phase == WaitKind::NextFrame;
    }
}

bool Runtime::RoutineReady(const RoutineState& s, WaitKind phase) const {
    switch (s.wait.kind) {
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && s.waitStep < fixedStepCount_;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && s.waitEndOfFrame < endOfFramePasses_;
        case WaitKind::None:
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && s.waitFrame < frameCount_;
        case WaitKind::GameTime:
            return phase == WaitKind::NextFrame && s.waitFrame < frameCount_ && gameTime_ >= s.wait.untilMicros;
        case WaitKind::RealTime:
            return phase == WaitKind::NextFrame && s.waitFrame < frameCount_ && unscaledTime_ >= s.wait.untilMicros;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && s.waitFrame < frameCount_ && s.wait.predicate();
        case WaitKind::While:
            return phase == WaitKind::NextFrame && s.waitFrame < frameCount_ && !s.wait.predicate();
    }
    return false;
}

void Runtime::RunRoutines(WaitKind phase) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.stack.empty() || s.stopped) continue;
        Component* owner = s.owner.Get();
        if (!owner || owner->destroyed_ || !owner->enabledState_) {
            DestroyRoutine(s);
            continue;
        }
        if (!WaitsFor(s.wait.kind, phase)) continue;
        bool ready = false;
        Guard(owner, "coroutine wait", [&] { ready = RoutineReady(s, phase); });
        if (ready) StepRoutine(s);
    }
}

void Runtime::StepRoutine(RoutineState& s) {
    s.running = true;
    for (;;) {
        if (s.stack.empty()) break;
        auto h = s.stack.back();
        s.pushedChild = false;
        s.wait = {};
        h.resume();
        if (h.done()) {
            auto exception = h.promise().exception;
            h.destroy();
            s.stack.pop_back();
            if (exception) {
                Component* owner = s.owner.Get();
                Guard(owner, "coroutine", [&] { std::rethrow_exception(exception); });
                // An exception ends the whole routine, as it would a plain function call chain.
                s.running = false;
                DestroyRoutine(s);
                return;
            }
            if (s.stopped) break;
            continue;  // resume the awaiting parent at once
        }
        if (s.stopped) break;
        if (s.pushedChild) continue;  // run the nested routine until its first wait
        break;
    }
    s.running = false;
    if (s.stopped) DestroyRoutine(s);
    if (s.stack.empty()) {
        if (Component* owner = s.owner.Get()) std::erase(owner->routines_, s.id);
    }
}

// ---------------------------------------------------------------- main-thread queue

void Runtime::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({postFrame_.load(), std::move(action)});
}

void Runtime::RunPosted() {
    std::vector<Posted> ready;
    {
        std::lock_guard lock(postedMutex_);
        auto split = std::stable_partition(posted_.begin(), posted_.end(),
                                           [this](const Posted& p) { return p.frame < frameCount_; });
        ready.assign(std::make_move_iterator(posted_.begin()), std::make_move_iterator(split));
        posted_.erase(posted_.begin(), split);
    }
    for (auto& p : ready) Guard(nullptr, "posted answer", p.action);
}

}  // namespace engine
