#pragma once
// The launch record as the surfaces read it when they start: the registered launch holder's or, before one
// registered, the one in the scene (set up first); nullptr in a scene without any (tests, development scenes).
#include "foundation/launch/GameSettings.h"

namespace engine {
class Component;
}

namespace Game::Airplane::Flight {

/// For use within the caller's call.
const Menu::Settings::GameSettings* FlightLaunch();

/// In the `Constructor` game mode: moves `surface` by the launch's set-up offset for `wingType`
/// (`ConstructorModeInfo::WING` or `RUDDER`) and hands the set-up to the surface's `WingController`.
void ApplyConstructorSetUp(engine::Component& surface, int wingType);

}  // namespace Game::Airplane::Flight
