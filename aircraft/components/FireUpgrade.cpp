/*
 * Finds what a gun fires with and how much ammunition it carries. The gun's tag chooses the
 * machine gun or cannon table, and a fitted level chooses the entry. The record and the ammunition
 * have separately fitted levels, so one can be upgraded without the other.
 */
#include "aircraft/components/FireUpgrade.h"

#include <string>

#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/Errors.h"

namespace Game::Airplane::Upgrades {

namespace {

enum class GunKind { GunMachine, Canon };

// These are range tests, so each kind's tags must stay consecutive with no other part between
// them. Any other tag throws before a table is chosen.
GunKind KindOf(Params::AirplaneTagName component) {
    const auto value = static_cast<std::int32_t>(component);
    if (value >= static_cast<std::int32_t>(Params::AirplaneTagName::GunMachine0) &&
        value <= static_cast<std::int32_t>(Params::AirplaneTagName::GunMachine3))
        return GunKind::GunMachine;
    if (value >= static_cast<std::int32_t>(Params::AirplaneTagName::Canon0) &&
        value <= static_cast<std::int32_t>(Params::AirplaneTagName::Canon3))
        return GunKind::Canon;
    throw Common::ArgumentError("Can't get GunUpgradeData by ComponentTag [" + ::Settings::EnumName(component) + "]");
}

}  // namespace

FireUpgradeData FireUpgrade::GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const {
    const auto& table = KindOf(component) == GunKind::GunMachine ? m_GunMachine_Data : m_Canon_Data;
    return LevelEntry(table, FittedLevel(airplane, component));
}

std::shared_ptr<FireAmmunitionUpgradeData> FireUpgrade::GetAmmunitionData(Params::AirplaneType airplane,
                                                                          Params::AirplaneTagName component) const {
    const auto& table =
        KindOf(component) == GunKind::GunMachine ? m_GunMachine_AmmunitionData : m_Canon_AmmunitionData;
    const std::int32_t level = FittedLevel(airplane, component, Params::AdditionalComponents::AmmunitionCount);
    if (!LevelInTable(table, level)) return FireAmmunitionUpgradeData::Empty();
    // The entry is copied into a store of its own, so firing lowers that count and leaves the
    // table's starting count alone.
    return std::make_shared<FireAmmunitionUpgradeData>((*table)[static_cast<std::size_t>(level)]);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_FIELDS(Game::Airplane::Upgrades::FireUpgrade, engine::Behaviour, m_GunMachine_Data, m_Canon_Data,
                 m_GunMachine_AmmunitionData, m_Canon_AmmunitionData)
