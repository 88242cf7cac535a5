#pragma once
// The scene hub of the non-company modes: it also names the fuel-tank volume that the fuel upgrade takes in air
// fight, free flight, constructor and pilot school.
#include "engine/scene/Reflection.h"
#include "gameplay/scenario/SceneController.h"

namespace Game::Scenario {

/// The designer's fuel-tank volume of a mode.
struct FuelTankVolumeNewUpgradeData {
    /// Litres; 0 means: use the fitted level.
    float volume = 0.0f;
    WL_FIELDS(FuelTankVolumeNewUpgradeData)
};

class SpecificModeSceneController : public SceneController {
public:
    const FuelTankVolumeNewUpgradeData& FuelTankVolumeNewData() const { return fuelTankVolumeNewData; }

    /// Designer-set.
    FuelTankVolumeNewUpgradeData fuelTankVolumeNewData;

    WL_FIELDS(SpecificModeSceneController)

protected:
    float FuelTankVolume() const override { return fuelTankVolumeNewData.volume; }
};

}  // namespace Game::Scenario
