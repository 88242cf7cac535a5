/*
 * Presses its button when the application is paused, until `LockPause` ends that for good.
 * `GameEndPanel::ShowPanel` raises this event, so the button disappears once an end panel opens.
 */
#include "gameplay/display/MobileHomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

namespace {

// Registration and removal both build the handler here, so they name the same method and object.
Core::EventHandler LockHandler(MobileHomeButton* button) {
    return Core::EventHandler::Of<&MobileHomeButton::OnLockPause>(button);
}

}  // namespace

void MobileHomeButton::Start() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    Core::EventManager::AddHandler(Core::EventType::LockPause, LockHandler(this));
    const engine::Ref<MobileHomeButton> self(this);
    _pauseHandler = engine::Application::PauseChanged().Connect([self](bool paused) {
        if (auto* live = self.Get()) live->OnApplicationPause(paused);
    });
    _started = true;
}

void MobileHomeButton::OnDestroy() {
    // Both handlers are registered in `Start`; without it there is nothing to remove.
    if (!_started) return;
    Core::EventManager::RemoveHandler(Core::EventType::LockPause, LockHandler(this));
    engine::Application::PauseChanged().Disconnect(_pauseHandler);
}

void MobileHomeButton::OnApplicationPause(bool paused) {
    if (!paused || !_enabled) return;
    // As a finger would: a button that is hidden (the pause button while paused) is not pressed again.
    if (auto* button = _button.Get()) button->Click();
}

void MobileHomeButton::OnLockPause(const Core::EventArgs&) {
    // Hiding the object does not disconnect the pause handler, which stays until `OnDestroy`, so
    // this flag is what stops later presses.
    _enabled = false;
    gameObject().SetActive(false);
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::MobileHomeButton, engine::Behaviour)
