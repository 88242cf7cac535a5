#pragma once
// The real game scene, whose flight controls the test pilot flies a mode's whole flight with. The launch record and
// the loaded records come from an earlier scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/SplitTestInfo.h"
#include "tests/gameplay/flight/TestPilot.h"
#include "tests/support/EngineFixture.h"

namespace modes_test {

class GameSceneFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        pilot.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        EngineFixture::TearDown();
    }

    /// The menu's part of a launch: the loaded records and the launch record, both kept across the scene load.
    void PrepareLaunch(::Game::Params::GameMode mode, ::Game::Params::CompanyMode company, int checkpoint,
                       ::Game::Airplane::Params::AirplaneType airplane) {
        auto* manager = Make("Records")->AddComponent<Settings::MainSettingsManager>();
        manager->defaultAirplanesSettings =
            engine::DataAssets::Load<Data::Settings::AirplaneComponentsSettings>("AirplaneComponentsSettings");
        manager->Initialize();
        runtime->DontDestroyOnLoad(manager->gameObject());
        auto* holder = Make("LaunchFromMenu");
        holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        auto& launch = Menu::Settings::GameLoadParams::Settings();
        launch.gameMode = mode;
        launch.storyMode = Menu::Settings::StoryMode(company, checkpoint);
        launch.airplane = airplane;
    }
    /// Draws the split-test record until its enemy-planes flag is `value`.
    static void SetEnemyPlanesSplit(bool value) {
        auto& split = Settings::MainSettingsManager::GameSettings().splitTestInfo;
        for (int i = 0; i < 200 && split.UseEnemyPlanesSplit() != value; ++i)
            split = Settings::Game::Models::SplitTestInfo::New();
        ASSERT_EQ(split.UseEnemyPlanesSplit(), value);
    }
    /// Loads the scene and flies frames until the player airplane is loaded; the pilot takes over.
    void LoadAndBoard() {
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        pilot = std::make_unique<flight_test::TestPilot>(*runtime);
        using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
        for (int i = 0; i < 100 && !MainAirplaneControlHelper::IsLoaded(); ++i) pilot->Frame();
        ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    }

    std::unique_ptr<flight_test::TestPilot> pilot;
};

}  // namespace modes_test
