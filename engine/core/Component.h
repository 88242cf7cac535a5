#pragma once
// Components: what a game object is made of. `Behaviour` adds the `enabled` flag.
//
// Lifecycle (driven by the Runtime, see Runtime.h): Awake once when its object is first active; OnEnable/OnDisable
// on every change of "active and enabled"; Start once before the first Update, from the frame after the one in which
// it was created; FixedUpdate/Update/LateUpdate while active and enabled; OnDestroy once when destroyed.
// A component's timers (Invoke...) and routines end when it is disabled, deactivated or destroyed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;

/// A method callable by name (timers, designer data): a plain function taking the component.
using MethodFn = void (*)(Component&);
using MethodTable = std::unordered_map<std::string_view, MethodFn>;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// False for a plain Component; Behaviours return their flag.
    virtual bool IsBehaviour() const { return false; }
    /// Active in hierarchy and (for behaviours) enabled.
    bool isActiveAndEnabled() const;

    /// The class's name for logs ("Namespace::Class").
    std::string TypeName() const;
    /// "/Root/Child:Namespace::Class".
    std::string Path() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // ---- calls by name ----
    /// Calls the named method after `delay` seconds of game time. An unknown name logs a warning and does nothing.
    void Invoke(std::string_view method, float delay);
    /// Calls the named method after `delay`, then every `period` seconds (once for every period that passed). A
    /// period of 0, negative or not finite is refused with an error naming the component and the method.
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;
    /// Calls the named method now; false (and a warning) when the class has no such method.
    bool SendMessage(std::string_view method);
    /// The class's method of that name, searching base classes; nullptr when there is none.
    virtual MethodFn FindMethod(std::string_view name) const;

    // ---- routines ----
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject_ = nullptr;  // the owner; always outlives the component

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class Runtime;
    friend class TimerQueue;

    bool awakened_ = false;
    bool enabledState_ = false;  // OnEnable called and OnDisable not since
    bool started_ = false;
    bool destroyed_ = false;     // OnDestroy called
    bool pendingStart_ = false;
    bool registered_ = false;
    std::size_t registryIndex_ = 0;  // its slot in the lifecycle's registry while registered_
    std::int64_t createdFrame_ = 0;
    std::int64_t enabledFrame_ = 0;
    std::vector<std::uint64_t> timers_;
    std::vector<std::uint64_t> routines_;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool IsBehaviour() const override { return true; }

private:
    bool enabled_ = true;
};

}  // namespace engine

namespace engine {
/// Lets a class's method table fall back to its base's, whatever access the base declared it under.
struct MethodAccess {
    template <typename Base>
    static MethodFn FindIn(const Base& self, std::string_view name) {
        return self.Base::FindMethod(name);
    }
};
}  // namespace engine

/// Publishes methods callable by name. Inside the class body (member access is left as it was):
///   WL_METHODS(MyClass, engine::Behaviour, WL_METHOD(MyClass, Fire), WL_METHOD(MyClass, Deactivate))
#define WL_METHOD(Class, Name) \
    { #Name, [](::engine::Component& c) { static_cast<Class&>(c).Name(); } }
#define WL_METHODS(Class, Base, ...)                                                 \
    friend struct ::engine::MethodAccess;                                            \
    ::engine::MethodFn FindMethod(std::string_view wlName) const override {          \
        static const ::engine::MethodTable wlTable{__VA_ARGS__};                     \
        if (auto it = wlTable.find(wlName); it != wlTable.end()) return it->second;  \
        return ::engine::MethodAccess::FindIn<Base>(*this, wlName);                  \
    }
