/*
 * Finds the hit points of a surface plate, trying the tutorial's replacement before the level
 * table.
 */
#include "aircraft/components/SurfaceArmorUpgrade.h"

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

std::int32_t SurfaceArmorUpgrade::GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const {
    if (UpgradeSources::IsTutorialLaunch()) {
        const auto* tutorial = UpgradeSources::Tutorial();
        // A missing tutorial or a value of 0 falls through to the fitted level, so the tutorial
        // cannot set 0 hit points.
        const std::int32_t replacement = tutorial ? tutorial->SurfaceArmorNewData() : 0;
        if (replacement != 0) return replacement;
    }
    const std::int32_t level = FittedLevel(airplane, component);
    // Must precede the indexing below, which has no bounds check of its own.
    if (!LevelInTable(m_data, level)) {
        LogLevelBeyondTable(airplane, "SurfaceArmorUpgrade.m_data", level, m_data->size());
        return 0;
    }
    return (*m_data)[static_cast<std::size_t>(level)].MaxHp();
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::SurfaceArmorUpgradeData, m_maxHP)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::SurfaceArmorUpgrade, engine::Behaviour, m_data)
