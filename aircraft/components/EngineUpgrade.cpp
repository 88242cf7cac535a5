#include "aircraft/components/EngineUpgrade.h"

#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

EngineUpgradeData EngineUpgrade::GetData(Params::AirplaneType airplane, Params::AirplaneTagName component) const {
    return LevelEntry(m_data, FittedLevel(airplane, component));
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::EngineUpgradeData, m_koeff_force, m_fuelUsage)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::EngineUpgrade, engine::Behaviour, m_data)
