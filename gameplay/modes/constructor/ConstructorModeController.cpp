/*
 * Keeps the distance account of one flight. Initialize registers the saver and starts a coroutine
 * that waits for the airplane before it sets up the distance controller; SaveRecord later adds
 * what that controller measured to the stored statistics.
 */
#include "gameplay/modes/constructor/ConstructorModeController.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/scenario/DistanceController.h"

namespace Game::Modes::Constructor {

void ConstructorModeController::Initialize() {
    GameEndSources::SetSaveRecord(::Game::Params::GameMode::Constructor, &ConstructorModeController::SaveRecord);
    StartCoroutine(WaitForAirplane());
}

engine::Routine ConstructorModeController::WaitForAirplane() {
    // The wait comes first because the distance counts from where the airplane was placed, which
    // is not settled until it has loaded.
    co_await Airplane::Controls::Controllers::MainAirplaneControlHelper::LoadAwait();
    if (auto* distance = Scenario::DistanceController::Instance()) distance->SetUpPosition();
}

// Static, so the registered saver depends on no controller object; it looks up the distance
// controller when it runs.
void ConstructorModeController::SaveRecord() {
    const auto* distance = Scenario::DistanceController::Instance();
    if (!distance) return;
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    statistics.SetTotalDistance(statistics.TotalDistance() + distance->GetDistance());
}

void ConstructorModeController::OnDestroy() { _wasDestroyed = true; }

}  // namespace Game::Modes::Constructor

WL_DEFINE_FIELDS(Game::Modes::Constructor::ConstructorModeController, engine::Behaviour, sortId)
