#pragma once
// The development range's airplane flying a company tutorial launch: the launch record and the saved variant set,
// and helpers to read the control locks through the sources that ask them.
#include <gtest/gtest.h>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorSources.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace tutorial_test {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;

class TutorialFixture : public flight_test::FlightFixture {
public:
    void StartTutorial(CompanyTutorialType variant, int checkpoint) {
        LoadRange(flight_test::AirplaneType::BF109);
        if (HasFatalFailure()) return;
        auto& company = Menu::Settings::GameSettings::CompanyModeInfo();
        for (int i = 0; i < 200 && company.TutorialType() != variant; ++i) company.SwitchTutorial();
        ASSERT_EQ(company.TutorialType(), variant);
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.gameMode = GameMode::Company;
        launch.storyMode = Menu::Settings::StoryMode(CompanyMode::Tutorial, checkpoint);
        // The range has no control points: the instructor's manual check always passes here.
        Game::Airplane::Controls::Controllers::TutorSources::SetManualCheck([] { return true; });
    }
    static MainAirplaneControlHelper& Hub() { return *MainAirplaneControlHelper::Instance(); }
    static bool BombsLocked() { return Game::Airplane::Weapons::WeaponSources::BombsLocked(); }
    static bool FireLocked() { return Game::Airplane::Weapons::GunSources::FireLocked(); }
};

}  // namespace tutorial_test
