#pragma once
// A mode's flight on the real game scene: `assets/scenes/Game.json` with the development range's flight controls
// added to its canvas (the game scene has no controls of its own yet), the mode launched as the menu launches it
// (the records loaded and the launch record kept from an earlier scene), and the test pilot flying the BF109 that
// the mode's airplane loader creates. Every `GameEnd` the flight raises is kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/modes/GameEnd.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/gameplay/flight/TestPilot.h"

namespace modes_test {

namespace fs = std::filesystem;
using ::Game::Params::GameMode;

/// One raised `GameEnd`.
struct GameEnd {
    Game::Modes::GameEndType type{};
    bool success = false;
    Core::EventArgs args;
    /// Runs the action in slot 2, 3 or 4 (nothing when empty).
    void Run(std::size_t slot) const {
        if (auto action = Game::Modes::GameEndActionAt(args, slot)) action();
    }
};

class ModeFlightFixture : public foundation_test::FoundationFixture {
public:
    void SetUp() override {
        FoundationFixture::SetUp();
        const fs::path assets = fs::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::AssetFolder::SetRoot(assets.string());
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));

        // The menu's scene left these behind: the loaded records and the launch record.
        runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
        auto* holder = Make("LaunchFromMenu");
        holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Core::EventManager::AddHandler(
            Core::EventType::GameEnd, Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                ends.push_back(
                    {std::any_cast<Game::Modes::GameEndType>(args.at(0)), std::any_cast<bool>(args.at(1)), args});
            }));
    }
    void TearDown() override {
        pilot.reset();
        engine::Resources::ClearCache();
        engine::AssetFolder::ResetRoot();
        FoundationFixture::TearDown();
    }

    static Menu::Settings::GameSettings& Launch() { return Menu::Settings::GameLoadParams::Settings(); }
    static Settings::Game::GameSettings& Progress() { return Settings::MainSettingsManager::GameSettings(); }

    /// Opens the game scene in `mode` (from the start area) and waits for the airplane; false when it never loaded.
    void Fly(GameMode mode) {
        Launch().gameMode = mode;
        Launch().storyMode = Menu::Settings::StoryMode(::Game::Params::CompanyMode::Null, -4);
        Launch().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        // These tests watch a mode's own end actions, so they run them themselves: the scene's end panel, which
        // would run them as it opens, is switched off.
        if (auto* panel = engine::GameObject::Find("EndPanels")) panel->SetActive(false);
        pilot = std::make_unique<flight_test::TestPilot>(*runtime);
        using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
        for (int i = 0; i < 100 && !MainAirplaneControlHelper::IsLoaded(); ++i) pilot->Frame();
        ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    }
    /// Frames until the airplane stands on its wheels; the rest height and attitude for the landing.
    void Settle() {
        for (int i = 0; i < 50; ++i) pilot->Frame();
        restY = pilot->Position().y;
        restPitch = pilot->Pitch();
    }
    /// Frames without input for `seconds`.
    void Wait(float seconds) {
        pilot->FlyUntil([this] { pilot->Frame(); }, [] { return false; }, seconds);
    }
    /// Sinks the airplane below the loss height and waits for the end of the lost flight.
    void SinkAndEnd() {
        auto* hub = Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
        ASSERT_NE(hub, nullptr);
        hub->SetUpTransform({hub->Transform().position().x, -40.0f}, 0.0f);
        ASSERT_TRUE(pilot->FlyUntil([this] { pilot->Frame(); }, [this] { return !ends.empty(); }, 5.0f));
    }

    std::unique_ptr<flight_test::TestPilot> pilot;
    std::vector<GameEnd> ends;
    float restY = 0.0f;
    float restPitch = 0.0f;
};

}  // namespace modes_test
