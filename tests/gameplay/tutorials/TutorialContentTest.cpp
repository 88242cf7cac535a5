// The tutorials as the game scene runs them: the containers' controllers, panels, locks and instructor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorAirplaneController.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/tutorials/TutorialAController.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "gameplay/tutorials/TutorPointerController.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Tutorials::ButtonLockerType;

class TutorialContentTest : public ScenarioFixture {
public:
    void LoadTutorial(CompanyTutorialType variant, int checkpoint) {
        const auto assets = std::filesystem::path(WINGLINE_SOURCE_DIR) / "assets";
        engine::Physics2D::Setup(engine::Physics2DSettings::Load(assets / "settings" / "Physics2D.json"));
        runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
        SaveTutorialVariant(variant);
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        runtime->DontDestroyOnLoad(*holder);
        Launch(GameMode::Company, CompanyMode::Tutorial, checkpoint);
        Menu::Settings::GameLoadParams::Settings().airplane = ::Game::Airplane::Params::AirplaneType::BF109;
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        for (int i = 0; i < 60 && !MainAirplaneControlHelper::IsLoaded(); ++i) Step();
        ASSERT_TRUE(MainAirplaneControlHelper::IsLoaded());
    }
    static MainAirplaneControlHelper& Hub() { return *MainAirplaneControlHelper::Instance(); }
    static void ClickClose(engine::GameObject& panel) {
        panel.transform().Find("Close")->gameObject().GetComponent<engine::Button>()->Click();
    }
};

TEST_F(TutorialContentTest, TutorialAShowsItsPanelsInOrderAndUnlocksTheControlsOnTheRealScene) {
    LoadTutorial(CompanyTutorialType::TutorialA, -1);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialAController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(Game::Scenario::SceneController::Instance()->TutorialController(), tutorial);
    EXPECT_EQ(Game::Tutorials::TutorialBController::Instance(), nullptr);
    ASSERT_EQ(tutorial->tutorialPanels.size(), tutorial->triggerXPositions.size());
    for (std::size_t i = 1; i < tutorial->triggerXPositions.size(); ++i)
        EXPECT_LT(tutorial->triggerXPositions[i - 1].xPosition, tutorial->triggerXPositions[i].xPosition);

    const float y = Hub().Transform().position().y;
    for (std::size_t i = 0; i < tutorial->triggerXPositions.size(); ++i) {
        SCOPED_TRACE(i);
        Hub().SetIsPaused(true);
        Hub().SetUpTransform({tutorial->triggerXPositions[i].xPosition + 5.0f, y}, 0.0f);
        Hub().SetIsPaused(false);
        Advance(1.1f);
        auto* panel = tutorial->tutorialPanels[i].Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_TRUE(Hub().IsPaused());
        EXPECT_EQ(Game::Airplane::Weapons::WeaponSources::BombsLocked(), i < 2);
        EXPECT_EQ(Game::Airplane::Weapons::GunSources::FireLocked(), i < 3);
        EXPECT_EQ(tutorial->GetButtonLockerState(ButtonLockerType::EngineBoost), i < 4);
        ClickClose(*panel);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(Hub().IsPaused());
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

TEST_F(TutorialContentTest, TutorialBStartsTheInstructorAtItsFirstStageWithThePanelOnTheRealScene) {
    LoadTutorial(CompanyTutorialType::TutorialB, -4);
    ASSERT_FALSE(HasFatalFailure());
    auto* tutorial = Game::Tutorials::TutorialBController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->stateInfo.size(), 5u);
    auto* tutor = tutorial->TutorController();
    ASSERT_NE(tutor, nullptr);
    Step(2);
    EXPECT_EQ(tutor->ActivateStateIndex(), std::optional<std::int32_t>(-4));
    auto* panel = tutorial->stateInfo[0].tutorialUiPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(Hub().IsPaused());
    EXPECT_TRUE(tutorial->GetButtonLockerState(ButtonLockerType::Force));
    ASSERT_NE(tutor->Pointer(), nullptr) << "the arrow to the instructor";
    auto* arrow = tutor->Pointer()->GetComponent<Game::Tutorials::TutorPointerController>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Target(), &tutor->transform());

    ClickClose(*panel);
    EXPECT_FALSE(Hub().IsPaused());
    const glm::vec3 from = tutor->transform().position();
    Step(50);
    EXPECT_GT(tutor->transform().position().x, from.x) << "the instructor flies the boost stage";
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

}  // namespace
