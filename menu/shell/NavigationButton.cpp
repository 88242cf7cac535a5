/*
 * Connects a button widget to a virtual click handler that switches objects and runs queued
 * actions. `Initialize` records each listener it adds in `wirings_`, and `Dispose` uses those
 * records to undo the connection, after which the button can be initialized again.
 */
#include "menu/shell/NavigationButton.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {

void NavigationButton::Start() {
    if (initializeAtStart) Initialize();
}

void NavigationButton::Initialize() {
    // An assigned widget is kept; the lookup on the same object is only the fallback.
    if (!Button.Get()) Button = engine::MakeRef(gameObject().GetComponent<engine::Button>());
    auto* button = Button.Get();
    if (!button) {
        engine::Log::Error("NavigationButton: no button on " + gameObject().Path());
        return;
    }
    const engine::Ref<NavigationButton> self(this);
    // Kept with its widget, so `Dispose` reaches it even after `Button` was reassigned.
    wirings_.push_back({Button, button->onClick.AddListener([self] {
                            // Calls the virtual method, so a subclass's override handles the
                            // click.
                            if (auto* live = self.Get()) live->Invoke();
                        })});
}

void NavigationButton::Invoke() {
    for (const auto& object : EnableObjects)
        if (auto* live = object.Get()) live->SetActive(true);
    for (const auto& object : DisableObjects)
        if (auto* live = object.Get()) live->SetActive(false);
    // A snapshot: an action that queues another one adds it for the next click.
    const auto actions = _internalListeners;
    // Running on the copy also means that an action may call `Dispose`: the remaining actions of
    // this click still run. Empty functions are skipped.
    for (const auto& action : actions)
        if (action) action();
}

void NavigationButton::Dispose() {
    // Removed by id, so listeners added to the widget by others stay.
    for (const auto& wiring : wirings_)
        if (auto* button = wiring.button.Get()) button->onClick.RemoveListener(wiring.id);
    wirings_.clear();
    _internalListeners.clear();
}

void NavigationButton::EnqueueAction(std::function<void()> action) {
    _internalListeners.push_back(std::move(action));
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::NavigationButton, engine::Behaviour, Type, initializeAtStart, Button, DisableObjects,
                 EnableObjects)
