#pragma once
// Holds the pause menu's place in the game scene until the real menu exists: it shows and hides its object and
// runs the two actions when its buttons are pressed by name (a script or a bound control).
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "gameplay/scenario/IPauseMenu.h"

namespace Game::Scenario {

class PauseMenuStandIn : public engine::Behaviour, public IPauseMenu {
public:
    void Initialize(Action continueAction, Action backToMenuAction) override;
    void SetActive(bool value) override;

    void Continue();
    void BackToMenu();
    bool IsShown() const { return _shown; }

    WL_FIELDS(PauseMenuStandIn)
    WL_METHODS(PauseMenuStandIn, engine::Behaviour, WL_METHOD(PauseMenuStandIn, Continue),
               WL_METHOD(PauseMenuStandIn, BackToMenu))

private:
    Action _continue;
    Action _backToMenu;
    bool _shown = false;
};

}  // namespace Game::Scenario
