#pragma once
// A flak shell as its gun sees it.
#include "aircraft/weapons/MissileData.h"
#include "engine/core/Routine.h"

namespace Game::Airplane::Weapons {

class IMissile {
public:
    virtual ~IMissile() = default;
    virtual const MissileData& missileInfo() const = 0;
    /// Takes the order, aims and switches the shell on.
    virtual void Initialize(MissileData missileInfo) = 0;
    /// Waits for the order, then flies and schedules the burst.
    virtual engine::Routine CStart() = 0;
    virtual void Translate() = 0;
    virtual void Explode() = 0;
    virtual void ShowTrack() = 0;
    virtual void InvDeactivateTrack() = 0;
};

}  // namespace Game::Airplane::Weapons
