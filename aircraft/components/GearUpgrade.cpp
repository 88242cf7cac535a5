/*
 * Picks the landing gear's hit points and brake material for the fitted level, handing back an
 * empty record when the table has no such level.
 */
#include "aircraft/components/GearUpgrade.h"

#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

GearUpgradeData GearUpgrade::GetData(Params::AirplaneType airplane) const {
    const std::int32_t level = FittedLevel(airplane, Params::AirplaneTagName::GearFront);
    if (!LevelInTable(m_data, level)) {
        LogLevelBeyondTable(airplane, "GearUpgrade.m_data", level, m_data->size());
        return GearUpgradeData::Empty();
    }
    // The level check above must stay ahead of this index.
    return (*m_data)[static_cast<std::size_t>(level)];
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::GearUpgradeData, m_maxHP, m_break_material)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::GearUpgrade, engine::Behaviour, m_data)
