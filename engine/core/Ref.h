#pragma once
// A weak handle to an object or component. It reads as null once the target is destroyed (at the end of the frame
// in which Destroy was called, or at once after DestroyImmediate). Keep a Ref, never a raw pointer, past the call
// that gave you the object. Main thread only.
#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            control_ = static_cast<const Object*>(target)->Control();
            ptr_ = target;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or nullptr once it is gone.
    T* Get() const { return control_ && control_->object ? ptr_ : nullptr; }
    /// The target; reaching through a Ref whose target is gone is a fault of the caller (asserts in debug builds).
    T* operator->() const {
        T* target = Get();
        assert(target && "engine::Ref: the target is destroyed or was never set");
        return target;
    }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the target exists and Destroy has not been called on it.
    bool IsAlive() const {
        auto* target = Get();
        return target && !static_cast<const Object*>(target)->IsDestroyRequested();
    }
    void Reset() {
        control_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
};

template <typename T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

}  // namespace engine
