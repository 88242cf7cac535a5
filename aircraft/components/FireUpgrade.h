#pragma once
// The guns' upgrade: per level, the record of each gun kind (machine guns `GunMachine0` to `GunMachine3`, cannons
// `Canon0` to `Canon3`) and the ammunition of its ammunition slot.
#include <memory>

#include "aircraft/components/FireAmmunitionUpgradeData.h"
#include "aircraft/components/FireUpgradeData.h"
#include "aircraft/components/UpgradeTable.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Upgrades {

class FireUpgrade : public engine::Behaviour {
public:
    UpgradeTable<FireUpgradeData> m_GunMachine_Data;
    UpgradeTable<FireUpgradeData> m_Canon_Data;
    UpgradeTable<FireAmmunitionUpgradeData> m_GunMachine_AmmunitionData;
    UpgradeTable<FireAmmunitionUpgradeData> m_Canon_AmmunitionData;

    /// The gun's record at its fitted level; empty outside the table (the gun is then not used).
    /// Common::ArgumentError "Can't get GunUpgradeData by ComponentTag [{0}]" for a tag that is no gun.
    FireUpgradeData GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const;
    /// A new store with the maximum and count of the gun's fitted ammunition level; 0 and 0 outside the table.
    /// The same error for a tag that is no gun.
    std::shared_ptr<FireAmmunitionUpgradeData> GetAmmunitionData(Params::AirplaneType airplane,
                                                                 Params::AirplaneTagName component) const;

    WL_FIELDS(FireUpgrade)
};

}  // namespace Game::Airplane::Upgrades
