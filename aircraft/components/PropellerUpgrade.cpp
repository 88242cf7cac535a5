#include "aircraft/components/PropellerUpgrade.h"

#include "aircraft/components/UpgradeTableCodec.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Upgrades {

PropellerUpgradeData PropellerUpgrade::GetData(Params::AirplaneType airplane,
                                               Params::AirplaneTagName component) const {
    return LevelEntry(m_data, FittedLevel(airplane, component));
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::PropellerUpgradeData, curve_koeff_force)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::PropellerUpgrade, engine::Behaviour, m_data)
