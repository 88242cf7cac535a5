#pragma once
// The player airplane's hub as its parts see it, reached without naming the hub's class: the hub fills the two
// sources when it registers (`MainAirplaneControlHelper::Instance`, `IsLoaded`). Both are reset with the flight's
// static state; without sources there is no hub and the airplane is not loaded.
#include <functional>

#include "aircraft/controllers/IAirplaneControlHelper.h"

namespace Game::Airplane::Upgrades {
class EngineUpgrade;
class FuelUpgrade;
class GearUpgrade;
class PropellerUpgrade;
}  // namespace Game::Airplane::Upgrades

namespace Game::Airplane::Controls::Controllers {

/// What the player's hub offers beyond every hub: the scene's upgrade holders it caches (each the first of its type
/// in the scene; nullptr when the scene has none; for use within the caller's call).
class IPlayerAirplaneHub : public IAirplaneControlHelper {
public:
    virtual Upgrades::EngineUpgrade* EngineUpgrade() = 0;
    virtual Upgrades::FuelUpgrade* FuelUpgrade() = 0;
    virtual Upgrades::PropellerUpgrade* PropellerUpgrade() = 0;
    virtual Upgrades::GearUpgrade* GearUpgrade() = 0;
};

class PlayerAirplane {
public:
    PlayerAirplane() = delete;

    /// The registered player hub, or nullptr (for use within the caller's call).
    static IPlayerAirplaneHub* Hub();
    static void SetHub(std::function<IPlayerAirplaneHub*()> source);

    /// True once the player airplane's pieces are wired; routines that need the airplane wait for it.
    static bool IsLoaded();
    static void SetIsLoaded(std::function<bool()> source);
};

}  // namespace Game::Airplane::Controls::Controllers
