#pragma once
// The hangar's forward and back buttons. Forward flies the airplane last shown (the jet fighter counting as the
// highest available airplane); it does not test availability itself: the "Wrong" state of the hangar keeps it from
// being pressed. Back slides the hangar to the launch airplane first, waits for the slide (`TIME_CLOSE_HANGAR`),
// then navigates; a press during the wait is ignored. Browsing thus never changes the launch airplane.
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameParams.h"
#include "foundation/settings/GameEnums.h"
#include "menu/shell/NavigationButton.h"

namespace Menu::UI::Hangar {

namespace Utils {
/// The wait of the back slide, in seconds of game time.
inline constexpr float TIME_CLOSE_HANGAR = 6.0f / 7.0f;
}  // namespace Utils

class HangarNavigationButton : public NavigationButton {
public:
    /// The mode whose hangar this button serves.
    ::Game::Params::GameMode gameMode = ::Game::Params::GameMode::Company;

    WL_FIELDS(HangarNavigationButton)

public:
    /// Set while a back slide waits; cleared when it ends or when its button is switched off with the hangar.
    static bool BackButtonLocked();

    void Initialize() override;
    void Invoke() override;
    /// The forward path, for binding in the scene.
    void ForwardInvoke();

    ::Game::Airplane::Params::AirplaneType airplaneType() const { return airplaneType_; }

protected:
    void OnDisable() override;

private:
    engine::Routine BackRoutine();
    void OnAirplaneSwitch(const Core::EventArgs& args);

    ::Game::Airplane::Params::AirplaneType airplaneType_ = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    bool subscribed_ = false;
    bool holdsLock_ = false;
};

}  // namespace Menu::UI::Hangar
