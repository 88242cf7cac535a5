#include "gameplay/scenario/InGameTimeController.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Scenario {

namespace {
constexpr const char* kUpdateMethod = "UpdateInGameTime";
}

void InGameTimeController::Initialize() { InvokeRepeating(kUpdateMethod, kPeriod, kPeriod); }

void InGameTimeController::UpdateInGameTime() {
    // Read each time: a cloud load may have replaced the progress record since the flight began.
    Settings::MainSettingsManager::GameSettings().statistics.UpdateInGameTime();
}

void InGameTimeController::OnDestroy() {
    _wasDestroyed = true;
    CancelInvoke(kUpdateMethod);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::InGameTimeController, engine::Behaviour)
