#pragma once
// What the upgrade components read from the game scene, whose classes live in the modules above this one: the
// airplane loader's current entry, the running company tutorial, the scene hub's fuel volume and the flight
// display. The game scene's start-up fills the sources; each is reset with the flight's static state.
#include <cstdint>
#include <functional>

#include "aircraft/components/BombUpgradeData.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Airplane::Upgrades {

/// The values a company tutorial flies with in place of the fitted levels (the first four operations of the
/// tutorial controller). 0, or the empty bomb record, means: use the fitted level.
class ITutorialUpgrades {
public:
    virtual ~ITutorialUpgrades() = default;
    /// Fuel-tank volume (litres).
    virtual float FuelTankVolumeNewData() const = 0;
    virtual BombUpgradeData BombNewData() const = 0;
    /// Hit points of every surface plate.
    virtual std::int32_t SurfaceArmorNewData() const = 0;
    /// The airplane body's mass.
    virtual float LightWeightMaterialsUpgradeData() const = 0;
};

/// The flight display's fuel gauge and bomb counter, which the upgrade components drive.
class IUpgradeDisplay {
public:
    virtual ~IUpgradeDisplay() = default;
    /// Sweeps the fuel gauge from `startCT` to `maxCT` (fractions of a full gauge) over the following frames, then
    /// calls `callback` (the display runs the sweep; the callback holds handles, never raw pointers).
    virtual void Fuel_SetOnStart(float maxCT, std::function<void()> callback, float startCT) = 0;
    /// Sets the fuel gauge to `fraction`.
    virtual void Fuel_SetPosition(float fraction) = 0;
    virtual void Bombs_SetCount(std::int32_t count) = 0;
    virtual void Bombs_SetType(Weapons::BombTypes type) = 0;
};

class UpgradeSources {
public:
    /// The airplane type whose fitted levels the parts read: the airplane loader's current entry. Until a loader
    /// gives one, the launched airplane (the jet when the launch switched it on).
    static Params::AirplaneType CurrentAirplane();
    static void SetCurrentAirplane(std::function<Params::AirplaneType()> source);

    /// The running tutorial, or nullptr outside tutorials. The pointer is for use within the caller's call only.
    static const ITutorialUpgrades* Tutorial();
    static void SetTutorial(std::function<const ITutorialUpgrades*()> source);

    /// The flight display, or nullptr when the scene has none. The pointer is for use within the caller's call only.
    static IUpgradeDisplay* Display();
    static void SetDisplay(std::function<IUpgradeDisplay*()> source);

    /// The launch is the company tutorial (company mode `Tutorial`).
    static bool IsTutorialLaunch();

    /// The scene hub's fuel-tank volume (litres); 0 when the scene has no such hub or it names none.
    static float SceneHubFuelVolume();
    static void SetSceneHubFuelVolume(std::function<float()> source);
};

}  // namespace Game::Airplane::Upgrades
