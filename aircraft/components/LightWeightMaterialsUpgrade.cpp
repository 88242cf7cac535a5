/*
 * Works out the airplane body's mass, preferring a nonzero tutorial value and otherwise using the
 * table row of the fitted level.
 */
#include "aircraft/components/LightWeightMaterialsUpgrade.h"

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

float LightWeightMaterialsUpgrade::GetData(Params::AirplaneType airplane) const {
    if (UpgradeSources::IsTutorialLaunch()) {
        const auto* tutorial = UpgradeSources::Tutorial();
        const float replacement = tutorial ? tutorial->LightWeightMaterialsUpgradeData() : 0.0f;
        // A missing tutorial object or a value of 0 falls through to the table, so a tutorial
        // launch can still use the fitted mass.
        if (replacement != 0.0f) return replacement;
    }
    const std::int32_t level =
        FittedLevel(airplane, Params::AirplaneTagName::Null, Params::AdditionalComponents::LightWeightMaterials);
    if (!LevelInTable(m_data, level)) {
        LogLevelBeyondTable(airplane, "LightWeightMaterialsUpgrade.m_data", level, m_data->size());
        // A row whose mass is 0 gives the same result, so only the log tells the two apart.
        return 0.0f;
    }
    return (*m_data)[static_cast<std::size_t>(level)].Mass();
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::LightWeightMaterialsUpgradeData, m_mass)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::LightWeightMaterialsUpgrade, engine::Behaviour, m_data)
