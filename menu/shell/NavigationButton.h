#pragma once
// The base of every menu button that switches panels: a click switches `EnableObjects` on, then `DisableObjects`
// off (so an object in both ends inactive), then runs the queued actions in queue order. The queue is kept across
// clicks: an action runs on every click until `Dispose`.
//
// `Initialize` adds the virtual `Invoke` as a click listener each time it is called (twice means two listeners);
// `Dispose` removes every listener it added and empties the queue. Subclasses override `Invoke` and call the base.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"

namespace Menu {

enum class NavigationType : std::int32_t { Forward = 0, Back = 1 };
WL_ENUM(NavigationType, Forward, Back)

class NavigationButton : public engine::Behaviour {
public:
    /// Read by subclasses; the base ignores it.
    NavigationType Type = NavigationType::Forward;
    /// Wire the button when its object starts; otherwise a panel calls `Initialize`.
    bool initializeAtStart = true;
    /// The clicked widget; unset means the button on the same object.
    engine::Ref<engine::Button> Button;
    std::vector<engine::Ref<engine::GameObject>> DisableObjects;
    std::vector<engine::Ref<engine::GameObject>> EnableObjects;

    WL_FIELDS(NavigationButton)

public:
    /// Resolves `Button` and adds `Invoke` as its click listener.
    virtual void Initialize();
    /// The click: objects on, objects off, queued actions.
    virtual void Invoke();
    /// Removes the listeners `Initialize` added and empties the queue.
    virtual void Dispose();

    /// Appends an action run after every click.
    void EnqueueAction(std::function<void()> action);

protected:
    void Start() override;

private:
    std::vector<std::function<void()>> _internalListeners;
    struct Wiring {
        engine::Ref<engine::Button> button;
        engine::UiEvent<>::ListenerId id = 0;
    };
    std::vector<Wiring> wirings_;
};

}  // namespace Menu
