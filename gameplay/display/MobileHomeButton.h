#pragma once
// Presses its own button when the application is sent to the background (in the game scene the pause button, so
// the flight pauses), until an end panel locks the pause: then it stays off and hidden for the rest of the scene.
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/core/EventManager.h"

namespace Game::Display {

class MobileHomeButton : public engine::Behaviour {
public:
    bool Enabled() const { return _enabled; }

    void OnLockPause(const Core::EventArgs& args);

    WL_FIELDS(MobileHomeButton)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);

    engine::Ref<engine::Button> _button;
    bool _enabled = true;
    bool _started = false;
    engine::Signal<bool>::Id _pauseHandler = 0;
};

}  // namespace Game::Display
