#pragma once
// The fuel upgrade: the tank's hit points (part slot `FuelTank`) and fuel volume (extra upgrade `FuelTankVolume`)
// per level; during a flight it also drains the tanks and drives the fuel gauge.
//
// Consumption runs as repeating "FuelUpdate" ticks on game time (first at once, then every 0.02 s), each taking the
// engines' summed fuel use x the throttle from the tanks. Every `IStartUpdate` adds one more tick, also while ticks
// run: the hub's unpause at wiring starts one and the start below another, so two ticks drain the tanks until the
// first pause, refuel or exhaustion stops them all (`IStopUpdate`). The content is tuned for it.
#include <cstdint>

#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

struct FuelArmorUpgradeData {
    /// The tank's hit points.
    std::int32_t m_maxHP = 0;

    std::int32_t MaxHp() const { return m_maxHP; }
    static FuelArmorUpgradeData Empty() { return {}; }
    friend bool operator==(const FuelArmorUpgradeData&, const FuelArmorUpgradeData&) = default;

    WL_FIELDS(FuelArmorUpgradeData)
};

struct FuelTankVolumeNewUpgradeData {
    /// The fuel volume that fills the gauge (litres).
    static constexpr float ABSOLUTE_SIZE = 12000.0f;

    /// The fuel volume (litres).
    float m_max_size = 0.0f;

    float MaxSize() const { return m_max_size; }
    static FuelTankVolumeNewUpgradeData Empty() { return {}; }
    friend bool operator==(const FuelTankVolumeNewUpgradeData&, const FuelTankVolumeNewUpgradeData&) = default;

    WL_FIELDS(FuelTankVolumeNewUpgradeData)
};

class FuelUpgrade : public engine::Behaviour {
public:
    /// Tank hit points by level.
    UpgradeTable<FuelArmorUpgradeData> m_data;
    /// Fuel volume by level.
    UpgradeTable<FuelTankVolumeNewUpgradeData> m_volume_data;

    /// The tank's hit points at the fitted level. 0 means: keep the tank's template hit points (a level beyond the
    /// table also logs an error).
    std::int32_t GetData(Params::AirplaneType airplane) const;
    /// The fuel volume: in the company tutorial the tutorial's volume, and in the air-fight, free-flight,
    /// constructor and pilot-school modes the scene hub's (logged as "FuelAmount: {0}"), each when it is not 0;
    /// otherwise (and in every other launch) the fitted level's, 0 outside the table.
    float GetAddData(Params::AirplaneType airplane) const;

    /// Adds one consumption tick (first at once, then every 0.02 s of game time).
    void IStartUpdate();
    /// Ends every consumption tick.
    void IStopUpdate();
    /// One consumption tick.
    void FuelUpdate();

    /// The engines' summed fuel use per tick at full throttle (litres).
    float FuelUsage() const { return _fuelUsage; }

    WL_FIELDS(FuelUpgrade)
    WL_METHODS(FuelUpgrade, engine::Behaviour, WL_METHOD(FuelUpgrade, FuelUpdate))

protected:
    /// Waits for the airplane, sums the engines' fuel use, fills the gauge, then starts a tick.
    void Start() override;

private:
    static constexpr float kTickSeconds = 0.02f;

    engine::Routine StartWhenLoaded();

    float _fuelUsage = 0.0f;
};

}  // namespace Game::Airplane::Upgrades
