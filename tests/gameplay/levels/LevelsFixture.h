#pragma once
// Shared set-up of the level and control-point tests: a loaded progress record, a company launch, a real player
// airplane (hub and controller, no pieces expected, so it loads as soon as it is placed), the scene's point
// registry, the end-panel type as a text ("win" or "last" for a success with the company argument), and every
// `GameEnd` the flight raises. `UseShippedTemplates` adds the shipped templates beside the fixture's own airplane.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/levels/LevelLoadController.h"
#include "tests/aircraft/controllers/HubFixture.h"

namespace levels_test {

using ::Game::Params::CompanyMode;
using ::Game::Params::CompanyTutorialType;
using ::Game::Params::GameMode;
namespace CP = ::Game::ControlPoints;
namespace Levels = ::Game::Levels;

/// One raised `GameEnd`.
struct GameEnd {
    std::string type;
    bool success = false;
    std::vector<std::function<void()>> actions;
    /// Runs the action in slot 2, 3 or 4 (nothing when empty).
    void Run(std::size_t slot) const {
        if (slot - 2 < actions.size() && actions[slot - 2]) actions[slot - 2]();
    }
    bool Has(std::size_t slot) const { return slot - 2 < actions.size() && static_cast<bool>(actions[slot - 2]); }
};

class LevelsFixture : public hub_test::HubFixture {
public:
    void SetUp() override {
        HubFixture::SetUp();
        Make("ControlPoints")->AddComponent<CP::ControlPointAggregator>();
        CP::ControlPointSources::SetEndType([](bool success, bool last) -> std::any {
            return std::string(success ? (last ? "last" : "win") : "lose");
        });
        Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                       Core::EventHandler::Keyed(this, [this](const Core::EventArgs& args) {
                                           GameEnd end;
                                           end.type = Core::EventManager::Arg<std::string>(args, 0);
                                           end.success = Core::EventManager::Arg<bool>(args, 1);
                                           for (std::size_t i = 2; i < args.size(); ++i)
                                               end.actions.push_back(std::any_cast<std::function<void()>>(args[i]));
                                           ends.push_back(end);
                                       }));
    }

    Menu::Settings::GameSettings& Launch() { return Menu::Settings::GameLoadParams::Settings(); }
    static Settings::Game::Models::CompanyModeInfo& Company() {
        return Menu::Settings::GameSettings::CompanyModeInfo();
    }
    static Settings::Game::Models::HardCompanyModeInfo& Hard() {
        return Menu::Settings::GameSettings::HardCompanyModeInfo();
    }
    static Settings::Game::GameSettings& Progress() { return *Settings::CurrentRecords::Progress(); }

    /// Draws the saved tutorial variant until it is `type`.
    static void SetVariant(CompanyTutorialType type) {
        for (int i = 0; i < 200 && Company().TutorialType() != type; ++i) Company().SwitchTutorial();
        ASSERT_EQ(Company().TutorialType(), type);
    }

    /// A company launch in `mode` from `checkpoint`, stored without the setters' checks.
    void LaunchCompany(CompanyMode mode, int checkpoint) {
        Launch().gameMode = mode == CompanyMode::Null ? GameMode::Free : GameMode::Company;
        Launch().storyMode = Menu::Settings::StoryMode(mode, checkpoint);
    }

    /// A point of kind T numbered `num` (when the kind has a number field) at (x, 0) under `parent`.
    template <typename T>
    T* MakePoint(engine::GameObject* parent, int num, float x = 0.0f, const std::string& name = "Point") {
        auto* object = Make(name + std::to_string(num), parent);
        object->transform().set_position({x, 0.0f, 0.0f});
        // Numbered while off, as scene data would have it when the point is first enabled.
        object->SetActive(false);
        auto* point = object->AddComponent<T>();
        if constexpr (requires { point->m_pointNum; }) point->m_pointNum = num;
        if constexpr (requires { point->pointNum; }) point->pointNum = num;
        object->SetActive(true);
        return point;
    }

    /// An inactive level object holding company checkpoints with the given numbers.
    engine::GameObject* MakeLevel(const std::string& name, const std::vector<int>& checkpoints) {
        auto* level = Make(name);
        level->SetActive(false);
        for (int num : checkpoints) MakePoint<CP::CheckPointControl>(level, num, 100.0f * num);
        return level;
    }

    /// The shipped templates (bots, arrows and what they load), designer data and physics settings beside the
    /// fixture's own folder, which keeps its player airplane template under "Airplanes".
    void UseShippedTemplates() {
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(assets / "resources"))
            if (entry.path().filename() != "Airplanes")
                std::filesystem::create_directory_symlink(entry.path(), folder / "resources" / entry.path().filename());
        for (const char* part : {"data", "settings"})
            std::filesystem::create_directory_symlink(assets / part, folder / part);
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
    }

    Levels::LevelLoadController* MakeLoader() { return Make("Levels")->AddComponent<Levels::LevelLoadController>(); }

    /// The player airplane, placed and loaded.
    void LoadAirplane(glm::vec2 at = {0.0f, 10.0f}) {
        BuildPlayer(0, 0, 0);
        controller->Initialize(at, 0.0f, glm::vec2(0.0f));
        ASSERT_TRUE(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::IsLoaded());
    }

    std::vector<GameEnd> ends;
};

}  // namespace levels_test
