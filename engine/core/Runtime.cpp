/*
 * Drives the whole game one frame at a time on an integer microsecond clock. `Frame` turns the
 * caller's seconds into an unscaled and a scaled step, then passes control in a fixed order to the
 * lifecycle, the hook lists, the routines and the timers, and ends with destroys and posted calls.
 * Hooks and posted calls go through `Guard`, so after a throwing one the next still runs unless
 * exceptions are fatal. Scenes own root objects and parents own their children, so moving or
 * dropping one pointer moves or frees a whole subtree.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TimerQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::atomic<Runtime*> current{nullptr};

// Rounds in double precision: 0.02f lies slightly below 0.02 and gives about 19999.9996, which
// becomes 20000 where truncation would give 19999.
std::int64_t ToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

}  // namespace

Runtime::Runtime(RuntimeSettings settings)
    : settings_(settings),
      timers_(std::make_unique<TimerQueue>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      lifecycle_(std::make_unique<Lifecycle>(*this, *timers_, *routines_)) {
    // Claims the single slot atomically. When a second runtime throws here its destructor never
    // runs, so the first one stays current.
    Runtime* expected = nullptr;
    if (!current.compare_exchange_strong(expected, this))
        throw std::logic_error("A runtime exists already; there is one per game");
    // At least one microsecond, because a step of 0 would never drain the accumulator and the
    // fixed-step loop would not end.
    fixedDelta_ = std::max<std::int64_t>(1, ToMicros(settings_.fixedDeltaTime));
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Runtime::~Runtime() {
    // Objects get OnDisable/OnDestroy like at the end of a game; then the clock and queues go.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // A callback may add roots, so the count is read again on each turn. Exceptions are
        // swallowed because one leaving a destructor would end the program.
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            try {
                lifecycle_->SendDestroyCallbacks(*scene->root(i));
            } catch (...) {
            }
        }
    }
    routines_->DestroyAll();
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
    // Calls posted from here on carry this frame's number, which makes `RunPosted` keep them for
    // the next frame.
    postFrame_.store(frameCount_);
    unscaledDelta_ = std::max<std::int64_t>(0, ToMicros(dt));
    unscaledTime_ += unscaledDelta_;
    // The cap applies to scaled time only. With the default settings a 1 s stall at scale 1 adds
    // 1000000 to unscaled time but 333333 to game time, at most 17 fixed steps of 20000.
    std::int64_t scaled = std::llround(static_cast<double>(unscaledDelta_) * timeScale_);
    scaled = std::min(scaled, ToMicros(settings_.maximumDeltaTime));
    frameDelta_ = scaled;
    const std::int64_t frameStart = gameTime_;
    gameTime_ += scaled;

    // 1. fixed steps
    if (timeScale_ > 0.0f) {
        // The remainder carries over: 50000 against a step of 20000 runs two fixed steps and
        // leaves 10000 for the next frame.
        fixedAccumulator_ += scaled;
        while (fixedAccumulator_ >= fixedDelta_) {
            fixedAccumulator_ -= fixedDelta_;
            // Step time and flag are set before the callbacks, so inside them `Time` reports this
            // step's time and the fixed delta.
            fixedTime_ += fixedDelta_;
            ++fixedStepCount_;
            inFixedStep_ = true;
            lifecycle_->RunStarts();
            lifecycle_->RunPhase(&Component::FixedUpdate, "FixedUpdate");
            RunHooks(fixedHooks_);
            routines_->Run(WaitKind::FixedUpdate);
            inFixedStep_ = false;
        }
    }
    (void)frameStart;

    // 2. input
    RunHooks(frameStartHooks_);

    // 3. update, routines, timers
    lifecycle_->RunStarts();
    lifecycle_->RunPhase(&Component::Update, "Update");
    routines_->Run(WaitKind::NextFrame);
    timers_->Run();

    // 4. late update
    lifecycle_->RunPhase(&Component::LateUpdate, "LateUpdate");
    RunHooks(lateHooks_);
    routines_->RunEndOfFrame();

    // 5. destroys and posted answers
    lifecycle_->FlushDestroys();
    RunPosted();
    RunHooks(frameEndHooks_);
    // Posted calls and frame-end hooks can request destroys too; this second flush handles them
    // within the same frame.
    lifecycle_->FlushDestroys();

    lifecycle_->Compact();
    routines_->Compact();
}

void Runtime::Run(float seconds, float dt) {
    const std::int64_t end = unscaledTime_ + ToMicros(seconds);
    while (unscaledTime_ < end && !Application::IsQuitRequested()) Frame(dt);
}

// Call only from inside a catch block: the bare `throw` raises the handled exception again to find
// its type, and with none in flight the program would terminate.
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

// Sorts by phase, then by a running number, so hooks added with orders 2, 0, 2 run as 0, the first
// 2, the second 2.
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

void Runtime::AddLayerListener(const void* key, std::function<void(GameObject&)> listener) {
    layerListeners_.emplace_back(key, std::move(listener));
}

void Runtime::NotifyLayerChanged(GameObject& object) {
    const auto listeners = layerListeners_;
    for (const auto& [key, listener] : listeners) listener(object);
}

void Runtime::RemoveHooks(const void* key) {
    for (auto* hooks : {&fixedHooks_, &frameStartHooks_, &lateHooks_, &frameEndHooks_})
        std::erase_if(*hooks, [key](const HookEntry& h) { return h.key == key; });
    std::erase_if(layerListeners_, [key](const auto& l) { return l.first == key; });
}

void Runtime::RunHooks(std::vector<HookEntry>& hooks) {
    if (hooks.empty()) return;
    // Looping over a copy stays valid when a hook adds or removes hooks; such changes count from
    // the list's next run.
    const auto snapshot = hooks;
    for (const auto& h : snapshot) Guard(nullptr, "engine hook", h.hook);
}

// ---------------------------------------------------------------- objects and lifecycle

Scene& Runtime::ResetActiveScene(std::string name, int buildIndex) {
    // The new scene is in place before the callbacks run, so a root created by default inside an
    // OnDestroy lands there and outlives the old scene.
    auto old = std::move(activeScene_);
    activeScene_ = std::make_unique<Scene>(std::move(name), buildIndex);
    for (std::size_t i = 0; i < old->rootCount(); ++i) lifecycle_->SendDestroyCallbacks(*old->root(i));
    // Timers and routines of the old objects end with them.
    old.reset();
    return *activeScene_;
}

// A scene owns roots only, so calling this on a child moves its topmost ancestor with everything
// below it.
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
    // Each object stores its own scene pointer; one left unchanged would dangle once the old scene
    // is replaced.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = persistentScene_.get();
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*root);
}

// A parent wins over `scene`, which is then ignored. The lifecycle is told last, when the object
// has its owner and its place.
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
    lifecycle_->OnObjectCreated(*raw);
    return raw;
}

void Runtime::BeginBatch() { lifecycle_->BeginBatch(); }
void Runtime::EndBatch() { lifecycle_->EndBatch(); }

// A delayed request does not mark the object, so several can be pending; the `Ref` turns a late
// one into nothing when the object is gone. The delay stands still at time scale 0.
void Runtime::Destroy(Object* object, float delay) {
    if (!object || object->destroyRequested_) return;
    if (delay > 0.0f) {
        Ref<Object> ref(object);
        After(delay, [this, ref] {
            if (auto* o = ref.Get()) Destroy(o, 0.0f);
        });
        return;
    }
    lifecycle_->RequestDestroy(object);
}

void Runtime::DestroyImmediate(Object* object) { lifecycle_->DestroyImmediate(object); }

// Parents come before children, and an object marked for destruction hides its subtree. The lists
// are walked in place, so `visit` must not add or remove objects.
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

Runtime::TimerId Runtime::After(float delay, std::function<void()> action) {
    return timers_->After(delay, std::move(action));
}

Runtime::TimerId Runtime::Every(float delay, float period, std::function<void()> action, Component* owner) {
    return timers_->Every(delay, period, std::move(action), owner);
}

void Runtime::CancelTimer(TimerId id) { timers_->Cancel(id); }
bool Runtime::IsTimerPending(TimerId id) const { return timers_->IsPending(id); }

// ---------------------------------------------------------------- main-thread queue

void Runtime::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({postFrame_.load(), std::move(action)});
}

// Takes calls stamped with an earlier frame, in posting order: one posted during frame 7 runs in
// frame 8. They run after the lock is released, so an action can call `Post` without deadlock.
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
