#pragma once
// The real game scene with the flight controls of the development range on its canvas, so the test pilot can fly a
// mode's whole flight: the scene file is the game scene's, plus the range's controls, written into a data folder of
// its own that links to the real resources. The launch record and the loaded records come from an earlier scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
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
        namespace fs = std::filesystem;
        using Json = nlohmann::json;
        const fs::path assets = fs::path(WINGLINE_SOURCE_DIR) / "assets";
        folder = fs::temp_directory_path() / ("wingline-modes-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        for (const char* part : {"resources", "data", "settings"})
            fs::create_directory_symlink(assets / part, folder / part);

        Json game = Json::parse(std::ifstream(assets / "scenes" / "Game.json"));
        const Json range = Json::parse(std::ifstream(assets / "scenes" / "FlightRange.json"));
        for (const auto& object : range["objects"]) {
            if (object["name"] == "Controls") game["objects"].push_back(object);
            if (object["name"] != "Canvas") continue;
            for (auto& gameObject : game["objects"]) {
                if (gameObject["name"] != "Canvas") continue;
                for (const auto& control : object["children"])
                    if (control["name"] != "DamageModel") gameObject["children"].push_back(control);
            }
        }
        std::ofstream(folder / "scenes" / "GameFlight.json") << game.dump(1);
        engine::AssetFolder::SetRoot(folder.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }
    void TearDown() override {
        pilot.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        std::filesystem::remove_all(folder);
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
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("GameFlight", &error)) << error;
        pilot = std::make_unique<flight_test::TestPilot>(*runtime);
        using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
        for (int i = 0; i < 100 && !MainAirplaneControlHelper::IsLoaded(); ++i) pilot->Frame();
        ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    }

    std::filesystem::path folder;
    std::unique_ptr<flight_test::TestPilot> pilot;
};

}  // namespace modes_test
