#pragma once
// The start shared by the game-scene benchmarks: the game scene opened on its own with the default records, the
// company launched at checkpoint 1 in the BF109 (the way the command line's launch choice makes it).
#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "bench/support/RangeFlight.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/scenario/ScenarioController.h"

namespace bench_support {

/// Sets the launch the next game scene makes once its records are loaded.
inline void ChooseCompanyLaunch() {
    Game::Scenario::ScenarioController::SetLaunchChoice([] {
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.SetGameMode(Game::Params::GameMode::Company);
        launch.SetStoryMode(Menu::Settings::StoryMode(Game::Params::CompanyMode::Base, 1));
        launch.SetAirplane(Game::Airplane::Params::AirplaneType::BF109);
    });
}

/// Frames of 0.02 s from loading the game scene until the player airplane is loaded; empty when it was, else why
/// not.
inline std::string StartGameScene(engine::Runtime& runtime) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    ChooseCompanyLaunch();
    std::string error;
    if (!engine::SceneManager::LoadSceneNow("Game", &error)) return error;
    for (int i = 0; i < 200 && !MainAirplaneControlHelper::IsLoaded(); ++i) runtime.Frame(0.02f);
    if (!MainAirplaneControlHelper::IsLoaded()) return "the airplane did not load";
    return {};
}

}  // namespace bench_support
