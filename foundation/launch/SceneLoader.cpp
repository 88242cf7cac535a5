/*
 * Routes scene loads through a replaceable function, falling back to the engine's scene manager
 * when none is set. An optional action runs before the load.
 */
#include "foundation/launch/SceneLoader.h"

#include "engine/base/StaticState.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/GameLoadParams.h"

namespace Core {
namespace {

// A local static is built on first use, whatever the order of static initialisation.
std::function<void(int)>& LoadFunction() {
    static std::function<void(int)> load;
    return load;
}
engine::StaticReset reset{[] { LoadFunction() = nullptr; }};

void Load(SceneLoader::SceneOrder scene) {
    const int index = static_cast<int>(scene);
    if (auto& load = LoadFunction()) load(index);
    else engine::SceneManager::LoadScene(index);
}

}  // namespace

void SceneLoader::LoadScene(SceneOrder scene) { Load(scene); }

void SceneLoader::LoadScene(const Action& beforeLoadAct) {
    // Read before the action runs, so an action that changes the game mode does not change which
    // scene loads.
    const auto mode = Menu::Settings::GameLoadParams::Settings().GetGameMode();
    if (beforeLoadAct) beforeLoadAct();
    Load(mode == Game::Params::GameMode::AntiAirCraft ? SceneOrder::Airdefence : SceneOrder::Game);
}

void SceneLoader::LoadScene(SceneOrder scene, const Action& beforeLoadAct) {
    if (beforeLoadAct) beforeLoadAct();
    Load(scene);
}

// Passing an empty function restores the engine's loader.
void SceneLoader::SetLoadFunction(std::function<void(int index)> load) { LoadFunction() = std::move(load); }

}  // namespace Core
