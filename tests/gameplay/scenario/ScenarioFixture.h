#pragma once
// A game scene's persistent managers (loaded records, a launch record) on an engine runtime, and helpers to set the
// launch and the saved tutorial variant.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/AssetFolder.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/foundation/FoundationFixture.h"

namespace scenario_test {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;

class ScenarioFixture : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        engine::AssetFolder::SetRoot((std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets").string());
    }
    void TearDown() override {
        engine::AssetFolder::ResetRoot();
        FoundationFixture::TearDown();
    }

    /// A loaded settings manager and a launch holder (`Company`, `Base`, checkpoint 1).
    void MakeServices() {
        manager = MakeLoadedManager();
        params = Make("GameLoadParams")->AddComponent<Menu::Settings::GameLoadParams>();
    }
    /// Sets the launch record's values directly (no checks against the saved records).
    void Launch(GameMode mode, CompanyMode companyMode = CompanyMode::Null, int checkpoint = 1) {
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.gameMode = mode;
        launch.storyMode = Menu::Settings::StoryMode(companyMode, checkpoint);
    }
    /// The saved tutorial variant (drawn until it is `type`).
    static void SaveTutorialVariant(CompanyTutorialType type) {
        auto& company = Menu::Settings::GameSettings::CompanyModeInfo();
        for (int i = 0; i < 200 && company.TutorialType() != type; ++i) company.SwitchTutorial();
        ASSERT_EQ(company.TutorialType(), type);
    }
    static Settings::Game::Models::Statistics& Statistics() {
        return Settings::MainSettingsManager::GameSettings().statistics;
    }

    Settings::MainSettingsManager* manager = nullptr;
    Menu::Settings::GameLoadParams* params = nullptr;
};

}  // namespace scenario_test
