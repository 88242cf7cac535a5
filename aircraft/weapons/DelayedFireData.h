#pragma once
// An order for a delayed-fire ground gun: what it aims with, how it shoots and the shot it repeats.
#include <cstdint>

#include "aircraft/armor/HitOwner.h"
#include "aircraft/weapons/BulletType.h"
#include "aircraft/weapons/FireData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Airplane::Weapons {

struct DelayedFireData {
    /// The aim provider (a component implementing ITakeAim); none: the gun does not track a target.
    engine::Ref<engine::Component> TakeAim;
    bool ShowTrack = true;
    /// Seconds between shots; 0: one shot per start.
    float HitDeltaTime = 1.0f;
    /// Shots go into a lane drawn from -6 to 6 instead of lane 0.
    bool HitZDispersion = false;
    std::int32_t Damage = 0;
    BulletType bulletType = BulletType::Basic;
    Fight::Armor::HitOwner HitOwner = Fight::Armor::HitOwner::Enemy;
    FireData Firedata;
};

}  // namespace Game::Airplane::Weapons
