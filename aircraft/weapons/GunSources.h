#pragma once
// What the guns reach in the game scene, whose classes live in the modules above this one: the fire button's
// entries, the running tutorial's lock of the fire button, whether the flight has been decided, and the flight
// display's gun read-outs. The game scene's start-up fills the sources; each is reset with the flight's static
// state. Without a source the fire button binds nothing, fire is never locked, the flight is not decided and there
// are no read-outs to set up.
#include <functional>

#include "foundation/common/ArrayIndexes.h"

namespace Game::Airplane::Weapons {

class GunSources {
public:
    using Action = std::function<void()>;

    GunSources() = delete;

    /// Appends the fire button's empty-magazine entry: `onPress` runs on every press
    /// (`InputControl::Fire_EmptySoundSubscribe`).
    static void FireEmptySoundSubscribe(Action onPress);
    static void SetFireEmptySoundSubscribe(std::function<void(Action)> sink);
    /// Appends a press and a release entry to the fire button; their positions go to `positions`
    /// (`InputControl::Fire_Subscribe`).
    static void FireSubscribe(Action press, Action release, Common::ArrayIndexes& positions);
    static void SetFireSubscribe(std::function<void(Action, Action, Common::ArrayIndexes&)> sink);
    /// Removes the fire button's entry at `index` (`InputControl::Fire_UnSubscribe`).
    static void FireUnSubscribe(int index);
    static void SetFireUnSubscribe(std::function<void(int)> sink);

    /// The running company tutorial locks the fire button.
    static bool FireLocked();
    static void SetFireLocked(std::function<bool()> source);
    /// A checkpoint has been reached or the game is over (`SceneController::GameSuccessfulOrFailed`).
    static bool GameSuccessfulOrFailed();
    static void SetGameSuccessfulOrFailed(std::function<bool()> source);

    /// Sets up the flight display's gun read-outs once the gun pairs exist (`UIController::Fire_OnStart`).
    static void GunsDisplayStart();
    static void SetGunsDisplayStart(Action start);
};

}  // namespace Game::Airplane::Weapons
