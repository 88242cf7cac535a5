#pragma once
// What the boosters reach in the game scene, whose classes live in the modules above this one: the booster buttons
// of the flight controls, the bomb controller's rocket salvo and the scene's time freeze. The game scene's start-up
// fills the sources; each is reset with the flight's static state. Without a source a button is never shown and
// its action does nothing.
#include <functional>

#include "foundation/settings/GameEnums.h"

namespace Game::Boosters {

class BoosterSources {
public:
    using Action = std::function<void()>;
    using ButtonSink = std::function<void(Utils::BoosterTypes type, Action action)>;

    BoosterSources() = delete;

    /// Sets up the booster button of `type` (`InputControl::SetUp...BoosterAction`); an empty action hides it.
    static void SetUpButton(Utils::BoosterTypes type, Action action);
    static void SetButtons(ButtonSink sink);

    /// Fires the airplane's rocket salvo (`BombController::LaunchRockets`).
    static void LaunchRockets();
    static void SetRockets(Action launch);

    /// Starts the scene's slow-motion clock (`TimeController::Freeze(true)`).
    static void FreezeTime();
    static void SetTimeFreeze(Action freeze);
};

}  // namespace Game::Boosters
