#include "aircraft/RegisterComponents.h"

#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"

namespace aircraft {

void RegisterComponents() {
    foundation::RegisterComponents();
    using namespace Game::Airplane::Upgrades;
    engine::RegisterComponentTypes<EngineUpgrade, PropellerUpgrade, FuelUpgrade, GearUpgrade, SurfaceArmorUpgrade,
                                   LightWeightMaterialsUpgrade, FireUpgrade, BombUpgrade>();
}

}  // namespace aircraft
