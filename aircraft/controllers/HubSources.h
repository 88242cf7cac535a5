#pragma once
// What the player airplane's hub and its refill reach in the game scene, whose classes live in the modules above
// this one: the distance keeper's start-position handler, the reload effect of a refill and the bomb restore. The
// game scene's start-up fills the sources; each is reset with the flight's static state. Without a source the call
// does nothing.
#include <functional>

namespace Game::Airplane::Controls::Controllers {

class HubSources {
public:
    HubSources() = delete;

    /// The distance keeper's handler of a loaded airplane (`DistanceController`); the controller subscribes it to
    /// `onAirplaneLoaded` while it is enabled.
    static void StartPosition();
    static void SetStartPositionHandler(std::function<void()> handler);

    /// Restores the bomb upgrade's current bombs to their maximum count.
    static void RestoreBombs();
    static void SetBombRestore(std::function<void()> restore);

    /// Loads and shows the refill's reload effect (the packaged template "FX/Refill_Reload"); by default the
    /// template is loaded and instantiated once. A source replaces that (a scene without the template).
    static void ShowReloadEffect();
    static void SetReloadEffect(std::function<void()> show);
    /// The template of the default reload effect.
    static constexpr const char* kReloadTemplate = "FX/Refill_Reload";
};

}  // namespace Game::Airplane::Controls::Controllers
