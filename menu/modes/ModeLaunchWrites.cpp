#include "menu/modes/ModeLaunchWrites.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/AirplaneInfo.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Modes {
namespace {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using AirplaneInfo = ::Settings::Game::Models::Airplane::AirplaneInfo;
using ::Menu::Settings::GameLoadParams;
using ::Menu::Settings::StoryMode;

constexpr int kMapLevels = 21;

}  // namespace

::Settings::Game::GameSettings& ProgressRecord() {
    const auto& record = ::Settings::CurrentRecords::Progress();
    if (!record) throw std::logic_error("menu: no progress record is loaded");
    return *record;
}

void WriteCompanyEntry(bool firstRunVariant) {
    if (firstRunVariant) ProgressRecord().firstRunInfo.SetIsFirstCompanyLoad(false);
    auto& launch = GameLoadParams::Settings();
    launch.SetGameMode(GameMode::Company);
    const bool tutorialDone = ::Menu::Settings::GameSettings::CompanyModeInfo().IsTutorialCompleted();
    launch.SetStoryMode(
        StoryMode(tutorialDone ? CompanyMode::Base : CompanyMode::Tutorial, launch.GetStoryMode().LevelNum()));
    launch.SetAirplane(AirplaneInfo::MaxAvailable());
}

void WriteChosenMode(GameMode mode) {
    auto& launch = GameLoadParams::Settings();
    // Checked before the game-mode write, which would derive a sub-mode and hide that none was chosen.
    if (mode == GameMode::Company && launch.GetStoryMode().GetCompanyMode() == CompanyMode::Null)
        throw std::logic_error("It's unavailable to play CompanyMode with StoryMode.Null!");
    launch.SetGameMode(mode);
    // The other modes fly from their start area (-4). The record's setters refuse a number without a company mode,
    // so without this a launch that still carried a company checkpoint would look for a start point its levels do
    // not hold and the flight would not start.
    if (mode != GameMode::Company) launch.storyMode = StoryMode::Empty();
    switch (mode) {
    case GameMode::Company:
        switch (launch.GetStoryMode().GetCompanyMode()) {
        case CompanyMode::Null:
        case CompanyMode::LevelSelection:
            return;
        case CompanyMode::Tutorial:
        case CompanyMode::Base:
        case CompanyMode::Hardmode:
            launch.SetAirplane(AirplaneInfo::MaxAvailable());
            return;
        }
        return;
    case GameMode::Airfight:
    case GameMode::Free:
        launch.SetAirplane(AirplaneInfo::MaxAvailable());
        return;
    case GameMode::Constructor:
    case GameMode::PilotSchool:
        launch.SetAirplane(::Game::Airplane::Params::AirplaneType::SPAD_S7);
        return;
    case GameMode::AntiAirCraft:
    case GameMode::Save:
        return;
    }
}

void WriteSubMode(CompanyMode companyMode, GameMode mode) {
    auto& launch = GameLoadParams::Settings();
    launch.SetStoryMode(StoryMode(companyMode, launch.GetStoryMode().LevelNum()));
    WriteChosenMode(mode);
}

int MapLevelIndex(std::int32_t levelNumber) { return std::clamp<std::int32_t>(levelNumber, 1, kMapLevels) - 1; }

}  // namespace Menu::UI::Modes
