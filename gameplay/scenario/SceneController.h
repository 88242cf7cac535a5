#pragma once
// The hub of the game scene: it counts the flight, wires the pause button and the pause menu, finds the tutorial
// controller and the two pop-up text managers on first use, and resets the flight's static state when the scene
// ends (or the application quits), so that the next scene starts clean and at time scale 1.
#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"
#include "foundation/launch/GameParams.h"
#include "foundation/launch/MenuLoadParams.h"

namespace engine {
class Button;
}

namespace Game::Display {
class TextManager;
}

namespace Game::Scenario {

class IPauseMenu;
class ITutorialController;

class SceneController : public Core::Singleton<SceneController> {
public:
    /// A component implementing `IPauseMenu` (designer-set).
    engine::Ref<engine::Component> pauseMenuPanel;
    /// The on-screen pause button (designer-set).
    engine::Ref<engine::Button> pauseMenuButton;

    /// True once the flight is decided: a new checkpoint reached or the game over declared.
    static bool GameSuccessfulOrFailed();

    /// The menu panel that a flight of `mode` returns to.
    static Menu::Settings::MenuLoadParams::MenuLoadPoint ReturnPoint(::Game::Params::GameMode mode);

    /// The scene's time controller paused or released, then the pause menu shown or hidden.
    void PauseGame(bool value);
    /// Pauses or releases the player airplane (tutorial panel buttons are bound to it).
    void PauseAirplane(bool value);
    /// The pause state: `PauseGame`, then the pause button hidden while paused.
    void SetPauseState(bool value);
    /// Sets the menu return point of the launch and loads the menu.
    void BackToMenu();

    /// The scene's pop-up text managers, found on first use (nullptr when the scene has none).
    Display::TextManager* DamageTextManager();
    Display::TextManager* BtnPressTextManager();
    /// The running company tutorial's controller, or nullptr outside a tutorial. std::invalid_argument for a saved
    /// variant that names no tutorial.
    ITutorialController* TutorialController();

    /// Resets the flight's static state (see above).
    static void ResetFlightStatics();

    WL_FIELDS(SceneController)
    WL_METHODS(SceneController, Core::Singleton<SceneController>, WL_METHOD(SceneController, BackToMenu))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The fuel-tank volume the hub names for the fuel upgrade (litres, 0: the fitted level).
    virtual float FuelTankVolume() const { return 0.0f; }

private:
    engine::Ref<Display::TextManager> _damageTextManager;
    engine::Ref<Display::TextManager> _btnPressTextManager;
    engine::Ref<engine::Component> _tutorialController;
    engine::Signal<>::Id _quitHandler = 0;
};

}  // namespace Game::Scenario
