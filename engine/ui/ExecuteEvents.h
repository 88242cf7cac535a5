#pragma once
// Delivering an event to the handlers of an object.
//
// Only components that are active and enabled receive events. The handlers of an object are collected before the
// first call; each is checked again just before its call, so a handler may disable, deactivate or destroy others.
// An exception thrown by a handler is logged with the component's path and delivery goes on (see Runtime::Guard).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ExecuteEvents {

/// Whether the object has an active and enabled component implementing H.
template <typename H>
bool CanHandle(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (H* handler : object.GetComponents<H>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled()) return true;
    }
    return false;
}

/// The object itself or the nearest ancestor that can handle H; nullptr when none.
template <typename H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (CanHandle<H>(*o)) return o;
    return nullptr;
}

/// Calls `call(handler)` on every active and enabled H of the object; true when at least one was called.
template <typename H, typename F>
bool Execute(GameObject* object, F&& call) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (H* handler : object->GetComponents<H>())
        if (auto* component = dynamic_cast<Component*>(handler)) targets.emplace_back(component);
    bool handled = false;
    for (const auto& target : targets) {
        Component* component = target.Get();
        if (!component || !component->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<H*>(component);
        if (!handler) continue;
        handled = true;
        Runtime::Current().Guard(component, "an event handler", [&] { call(*handler); });
    }
    return handled;
}

/// Executes on the nearest object (from `object` up) that can handle H; returns that object or nullptr.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine::ExecuteEvents
