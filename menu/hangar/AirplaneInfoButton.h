#pragma once
// The button that opens (Forward) or closes (Back) an airplane's information view. Forward opens the view of the
// airplane shown (the entry of `EnableObjects` at the airplane's index) and is usable only for an airplane the
// launch allows; Back closes every view. Both tell the hangar by `HangarAirplaneInfo`, so it hides or brings back
// its own controls and the airplane's upgrade panel.
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/GameEnums.h"
#include "menu/shell/NavigationButton.h"

namespace Menu::UI::Hangar {

class AirplaneInfoButton : public NavigationButton {
public:
    /// The airplane whose view a Back button closes (scene data); a Forward button follows the airplane shown.
    ::Game::Airplane::Params::AirplaneType airplaneType = ::Game::Airplane::Params::AirplaneType::SPAD_S7;

    WL_FIELDS(AirplaneInfoButton)

public:
    void Initialize() override;
    /// Forward: the shown airplane's view on (std::out_of_range naming the airplane when it has none); Back:
    /// every view off. Then `HangarAirplaneInfo` with (is Back, `airplaneType`).
    void Invoke() override;

protected:
    void OnDestroy() override;

private:
    void OnAirplaneSwitch(const Core::EventArgs& args);

    bool subscribed_ = false;
};

}  // namespace Menu::UI::Hangar
