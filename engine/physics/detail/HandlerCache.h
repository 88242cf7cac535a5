#pragma once
// The callback handlers on an object, found once by dynamic_cast and reused while the object's component list is
// unchanged (checked through weak handles, so a freed component can never be mistaken for a new one at the same
// address). Internal to engine/physics.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/physics/ITrigger2DHandler.h"

namespace engine::physics_detail {

struct HandlerEntry {
    Ref<Component> owner;
    ICollision2DHandler* collision = nullptr;
    ITrigger2DHandler* trigger = nullptr;
};

class HandlerCache {
public:
    /// The handlers of `object`, in component order.
    const std::vector<HandlerEntry>& Of(const GameObject& object) {
        if (!Valid(object)) Rebuild(object);
        return handlers_;
    }
    /// As found by the last `Of`.
    const std::vector<HandlerEntry>& handlers() const { return handlers_; }

private:
    bool Valid(const GameObject& object) const {
        if (object_ != &object || components_.size() != object.componentCount()) return false;
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i].Get() != object.component(i)) return false;
        return true;
    }
    void Rebuild(const GameObject& object) {
        object_ = &object;
        components_.clear();
        handlers_.clear();
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component* c = object.component(i);
            components_.emplace_back(c);
            auto* collision = dynamic_cast<ICollision2DHandler*>(c);
            auto* trigger = dynamic_cast<ITrigger2DHandler*>(c);
            if (collision || trigger) handlers_.push_back({Ref<Component>(c), collision, trigger});
        }
    }

    const GameObject* object_ = nullptr;  // identity only, compared, never dereferenced
    std::vector<Ref<Component>> components_;
    std::vector<HandlerEntry> handlers_;
};

}  // namespace engine::physics_detail
