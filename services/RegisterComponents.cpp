/*
 * Registers the component types of the module below first and then this module's own.
 */
#include "services/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "services/analytics/FirebaseManager.h"

namespace services {

void RegisterComponents() {
    foundation::RegisterComponents();
    // A component added to this module needs a line here before scene and template files can name
    // it.
    engine::RegisterComponentTypes<Services::Achievements::AchievementsManager>();
    engine::RegisterComponentTypes<Services::Ads::CasAdvertisementManager>();
    engine::RegisterComponentTypes<Services::Ads::LocalAdService>();
    engine::RegisterComponentTypes<Services::Analytics::FirebaseManager>();
}

}  // namespace services
