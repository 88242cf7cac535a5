#pragma once
// The base of every scene-wide manager: one registered instance per type, reachable from anywhere.
//
// Registration runs in `Awake` (every object present at scene load registers before any of them starts):
// - no live instance of T: this one becomes `Instance` (and its object persists across scene loads when
//   `_dontDestroy` is set);
// - another live instance: this component removes itself at once (its object stays) and receives no further
//   calls: no OnEnable, no Start, and initializer lists skip it;
// - this one: nothing.
// A subclass that extends registration overrides `Awake` and calls `Singleton<T>::Awake()` first; a subclass that
// needs OnEnable/OnDisable/OnDestroy checks `IsRegisteredInstance()` where a removed duplicate must stay silent.
//
// `Instance` is a weak handle: it reads as absent once the registered component is destroyed (or asked to be),
// e.g. when its scene unloads, until the next scene's instance registers. It is never cleared otherwise.
// Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Reflection.h"

namespace Core {

namespace detail {
/// Bumped by the static-state reset: every singleton slot of an older generation reads as empty.
std::uint64_t SingletonGeneration();
}  // namespace detail

/// What every singleton shares, whatever its type: the designer field.
class SingletonBase : public engine::Behaviour {
public:
    /// When set, the registered instance's object persists across scene loads (designer-set).
    bool _dontDestroy = false;

    WL_FIELDS(SingletonBase)
};

template <typename T>
class Singleton : public SingletonBase {
public:
    /// The registered instance, or nullptr when there is none (never registered, or destroyed).
    static T* Instance() {
        auto& slot = Slot();
        if (slot.generation != detail::SingletonGeneration()) return nullptr;
        return slot.instance.IsAlive() ? slot.instance.Get() : nullptr;
    }
    static bool HasInstance() { return Instance() != nullptr; }

    /// True when this component is the registered one (also while it is being disabled or destroyed).
    bool IsRegisteredInstance() const {
        const auto& slot = Slot();
        return slot.generation == detail::SingletonGeneration() && slot.instance.Get() == this;
    }

protected:
    /// This component as T; marks its object persistent when `_dontDestroy` is set.
    T* GetInstance() {
        if (_dontDestroy) engine::Runtime::Current().DontDestroyOnLoad(gameObject());
        return static_cast<T*>(this);
    }

    /// The registration step.
    void Awake() override {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "Singleton<T> is the base of T");
        auto& slot = Slot();
        if (T* current = Instance()) {
            if (current != this) engine::Runtime::Current().Destroy(this);
            return;
        }
        slot.instance = engine::Ref<T>(GetInstance());
        slot.generation = detail::SingletonGeneration();
    }

private:
    struct InstanceSlot {
        engine::Ref<T> instance;
        std::uint64_t generation = 0;
    };
    static InstanceSlot& Slot() {
        static InstanceSlot slot;
        return slot;
    }
};

}  // namespace Core
