#include "services/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/RegisterComponents.h"
#include "services/game_service/AutoSaveUiController.h"
#include "services/game_service/CloudSaveUiController.h"
#include "services/game_service/GpgsManager.h"
#include "services/game_service/ManualSaveUiController.h"
#include "services/game_service/LeaderBoardManager.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "services/analytics/FirebaseManager.h"

namespace services {

void RegisterComponents() {
    foundation::RegisterComponents();
    engine::RegisterComponentTypes<
        Services::GameService::GpgsManager,
        Services::GameService::LeaderBoardManager,
        Services::GameService::CloudSaveUiController,
        Services::GameService::AutoSaveUiController,
        Services::GameService::ManualSaveUiController
    >();
    engine::RegisterComponentTypes<Services::Achievements::AchievementsManager>();
    engine::RegisterComponentTypes<Services::Ads::CasAdvertisementManager>();
    engine::RegisterComponentTypes<Services::Ads::LocalAdService>();
    engine::RegisterComponentTypes<Services::Analytics::FirebaseManager>();
}

}  // namespace services
