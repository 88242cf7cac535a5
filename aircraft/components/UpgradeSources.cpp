/*
 * Answers the upgrade parts' questions through four replaceable callbacks held in one shared
 * state. Each query calls its callback anew, so nothing is cached here and the answer can change
 * between two calls. An unset callback gives a fallback; the tutorial-launch test uses no callback
 * and reads the launch parameters directly.
 */
#include "aircraft/components/UpgradeSources.h"

#include <utility>

#include "engine/base/StaticState.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Upgrades {

namespace {

struct Sources {
    std::function<Params::AirplaneType()> currentAirplane;
    std::function<const ITutorialUpgrades*()> tutorial;
    std::function<float()> sceneHubFuelVolume;
    std::function<IUpgradeDisplay*()> display;
};

// Built on first use, so it exists even when a setter runs during static initialisation.
Sources& State() {
    static Sources sources;
    return sources;
}

// Replacing the whole struct also clears a source added to it later.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

Params::AirplaneType UpgradeSources::CurrentAirplane() {
    // The fallback depends only on whether a source is set; whatever a set source returns is
    // passed on unchecked.
    if (State().currentAirplane) return State().currentAirplane();
    return Menu::Settings::GameLoadParams::Settings().GetAvailableAirplane(false);
}

void UpgradeSources::SetCurrentAirplane(std::function<Params::AirplaneType()> source) {
    State().currentAirplane = std::move(source);
}

const ITutorialUpgrades* UpgradeSources::Tutorial() {
    return State().tutorial ? State().tutorial() : nullptr;
}

void UpgradeSources::SetTutorial(std::function<const ITutorialUpgrades*()> source) {
    State().tutorial = std::move(source);
}

IUpgradeDisplay* UpgradeSources::Display() { return State().display ? State().display() : nullptr; }

void UpgradeSources::SetDisplay(std::function<IUpgradeDisplay*()> source) { State().display = std::move(source); }

bool UpgradeSources::IsTutorialLaunch() {
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    // The company mode is looked at only when the game mode is `Company`.
    return launch.GetGameMode() == ::Game::Params::GameMode::Company &&
           launch.GetStoryMode().GetCompanyMode() == ::Game::Params::CompanyMode::Tutorial;
}

float UpgradeSources::SceneHubFuelVolume() {
    return State().sceneHubFuelVolume ? State().sceneHubFuelVolume() : 0.0f;
}

void UpgradeSources::SetSceneHubFuelVolume(std::function<float()> source) {
    State().sceneHubFuelVolume = std::move(source);
}

}  // namespace Game::Airplane::Upgrades
