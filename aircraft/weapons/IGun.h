#pragma once
// A flak gun as the air-defence mode and the gun's own timers see it.
#include "aircraft/weapons/MissileData.h"

namespace Game::Airplane::Weapons {

class ITakeAim;

class IGun {
public:
    virtual ~IGun() = default;
    /// Aims at its provider's point instead of the fixed angle and distance.
    virtual bool b_trackTarget() const = 0;
    /// The aim provider on the gun's own object, or nullptr (for use within the caller's call).
    virtual ITakeAim* takeAim() = 0;
    virtual bool GlobalShowTrack() const = 0;
    /// Shells per second; 0 for a gun that fires one shell per start.
    virtual float shootFrequency() const = 0;
    /// World units to the burst point when not tracking.
    virtual float shootingDistance() const = 0;
    virtual void StartFire() = 0;
    virtual void StopFire() = 0;
    /// One shell, when the gun is ready.
    virtual void InvFire() = 0;
    virtual void Fire(MissileData missile) = 0;
};

}  // namespace Game::Airplane::Weapons
